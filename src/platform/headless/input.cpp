// Injected input: queued by the tests, delivered in order at the next DoEvents.
#include "platform/command_button.h"
#include "platform/form.h"
#include "platform/headless/system.h"
#include "platform/text_box.h"

namespace platform::headless {

namespace {

// Never reset, so a Reset inside a handler cannot let new input jump the queue.
uint64_t nNextSequence = 0;

void Post(std::function<void()> deliver) {
    TheSession().input.push_back({nNextSequence++, std::move(deliver)});
}

}  // namespace

void QueueKeyDown(TextBox& box, int32_t nKeyCode, int32_t nShift) {
    Post([nId = Live().textBoxes.IdOf(box), nKeyCode, nShift] {
        if (TextBox* target = Live().textBoxes.Find(nId))
            CallHandler(target->OnKeyDown, nKeyCode, nShift);
    });
}

void QueueTyping(TextBox& box, const std::string& sText) {
    Post([nId = Live().textBoxes.IdOf(box), sText] {
        if (TextBox* target = Live().textBoxes.Find(nId))
            EnterText(*target, sText);
    });
}

void QueueMouseDown(Form& form, int32_t nButton, double nX, double nY) {
    Post([nId = Live().forms.IdOf(form), nButton, nX, nY] {
        if (Form* target = Live().forms.Find(nId))
            CallHandler(target->OnMouseDown, nButton, 0, nX, nY);
    });
}

void QueueClick(CommandButton& button) {
    Post([nId = Live().buttons.IdOf(button)] {
        if (CommandButton* target = Live().buttons.Find(nId))
            CallHandler(target->OnClick);
    });
}

void QueueCloseRequest(Form& form) {
    Post([nId = Live().forms.IdOf(form)] {
        if (Form* target = Live().forms.Find(nId))
            CallHandler(target->OnCloseRequest);
    });
}

// Delivers what was queued before this call began. Input queued by a handler
// waits for the next DoEvents; a DoEvents nested in a handler delivers the rest
// of the queue first, so the order holds either way. After a handler failed the
// rest waits for the next DoEvents.
void DeliverQueuedInput() {
    const uint64_t nEnd = nNextSequence;
    while (!HandlerFailed() && !TheSession().input.empty() &&
           TheSession().input.front().nSequence < nEnd) {
        std::function<void()> deliver = std::move(TheSession().input.front().deliver);
        TheSession().input.pop_front();
        deliver();
    }
}

}  // namespace platform::headless
