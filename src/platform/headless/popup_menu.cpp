// Popup menus: the user's choice is queued by the test and taken when a menu opens.
#include "platform/form.h"
#include "platform/headless/system.h"
#include "platform/menu.h"

namespace platform {

namespace {

// Only an entry of this menu that is not a separator nor a submenu can be clicked.
bool IsChoiceIn(const MenuItem& root, const MenuItem& entry) {
    if (entry.IsSeparator() || !entry.Children().empty())
        return false;
    for (const MenuItem* p = entry.Parent(); p != nullptr; p = p->Parent())
        if (p == &root)
            return true;
    return false;
}

}  // namespace

// The click runs inside this call, as in the system's nested menu loop.
void Form::PopupMenu(MenuItem& root) {
    headless::Session& session = headless::TheSession();
    ++session.nPopupMenus;
    if (session.menuChoices.empty())
        return;  // closed without a choice
    MenuItem* choice = session.menuChoices.front();
    session.menuChoices.pop_front();
    if (choice != nullptr && IsChoiceIn(root, *choice))
        CallHandler(choice->OnClick);
    RethrowHandlerFailure();
}

}  // namespace platform

namespace platform::headless {

void QueueMenuChoice(MenuItem* choice) {
    TheSession().menuChoices.push_back(choice);
}
int64_t PopupMenuCount() {
    return TheSession().nPopupMenus;
}

}  // namespace platform::headless
