// A headless form: a record of its place, looks and outline.
#include "platform/form.h"

#include "platform/headless/form_impl.h"
#include "platform/headless/system.h"
#include "platform/numbers.h"

namespace platform {

Form::Form(FormStyle style) : style_(style), impl_(std::make_unique<Impl>()) {
    // The id handed out here is how the rest of the session refers to this form: nActiveFormId and
    // each button's nFormId hold it.
    impl_->nId = headless::Live().forms.Add(*this);
}
Form::~Form() {
    headless::LiveObjects& live = headless::Live();
    live.forms.Remove(impl_->nId);
    // Without this the active id would go on naming a form that no longer exists; 0 stands for no
    // active form.
    if (live.nActiveFormId == impl_->nId)
        live.nActiveFormId = 0;
}

// A record has no native window to move, title or paint.
void Form::PlaceChanged() {}
void Form::CaptionChanged() {}
void Form::PictureChanged() {}
void Form::BackColorChanged(Color /*nPrevious*/) {
    impl_->backColorHistory.push_back(nBackColor_);
}

// A shown form goes on top of the others; a dialog also takes the keyboard.
void Form::ShowHidden(bool /*bFirstShowing*/) {
    impl_->bVisible = true;
    BringToFront();
}
void Form::BringToFront() {
    headless::LiveObjects& live = headless::Live();
    // Taking the next number puts the form above the others without renumbering them: with
    // nStackTop at 5 it gets 6, and the others keep theirs.
    impl_->nStackOrder = ++live.nStackTop;
    if (style_ == FormStyle::FixedDialog)
        live.nActiveFormId = impl_->nId;
}
void Form::Hide() {
    impl_->bVisible = false;
    // Only the active form gives up the keyboard; hiding another one leaves it where it is. No
    // other form becomes active in its place, and the stack order is kept until the next showing.
    if (headless::Live().nActiveFormId == impl_->nId)
        headless::Live().nActiveFormId = 0;
}
bool Form::Visible() const {
    return impl_->bVisible;
}

int32_t SetWindowRgn(Form& form, Region region, bool /*bRedraw*/) {
    headless::Session& session = headless::TheSession();
    // The flag is used up by the call it fails, so the next one succeeds. The form keeps its
    // former outline and count.
    if (session.bFailNextSetWindowRgn) {
        session.bFailNextSetWindowRgn = false;
        return 0;  // `region` is freed on return
    }
    form.impl().outline = std::move(region);  // frees the one the form had
    // Counts successful calls only, which tells a newly set outline from an old one even when both
    // have the same squares.
    ++form.impl().nOutlineCount;
    return 1;
}

}  // namespace platform

namespace platform::headless {

void FailNextSetWindowRgn() {
    // A flag, not a count: calling this twice before the next SetWindowRgn still fails just one
    // call.
    TheSession().bFailNextSetWindowRgn = true;
}

FormState Inspect(const Form& form) {
    const Form::Impl& f = form.impl();
    const double nTwipsPerPixel = TheSession().screen.nTwipsPerPixel;
    auto pixels = [&](int32_t nTwips) { return RoundHalfEven(nTwips / nTwipsPerPixel); };
    std::optional<std::vector<RECT>> outline;
    if (f.outline)
        outline = f.outline->Rects();
    return {
        .style = form.Style(),
        .sCaption = form.Caption(),
        .nLeft = form.Left(),
        .nTop = form.Top(),
        .nWidth = form.Width(),
        .nHeight = form.Height(),
        .nLeftPx = pixels(form.Left()),
        .nTopPx = pixels(form.Top()),
        .nWidthPx = pixels(form.Width()),
        .nHeightPx = pixels(form.Height()),
        .bVisible = f.bVisible,
        .nShowCount = form.ShowCount(),
        .bActive = Live().nActiveFormId == f.nId,
        .nStackOrder = f.nStackOrder,
        .nBackColor = form.BackColor(),
        .backColorHistory = f.backColorHistory,
        .picture = form.GetPicture().get(),
        .bAutoRedraw = form.AutoRedraw(),
        .font = form.GetFont(),
        .outline = std::move(outline),
        .nOutlineCount = f.nOutlineCount,
        .printed = f.printed,
        .bSkipTaskbar = true,  // every form stays out of the taskbar and the pager
        .bSkipPager = true,
    };
}

std::vector<const Form*> LiveForms() {
    // A vector of Form* does not convert to one of const Form*, so the range is copied element by
    // element. The pointers are good only while their forms live.
    std::vector<Form*> forms = Live().forms.InOrder();
    return {forms.begin(), forms.end()};
}

std::vector<const Form*> FormsCaptioned(const std::string& sCaption) {
    std::vector<const Form*> matching;
    // The match is exact, and several forms may share a caption, as burst windows do; with no
    // match the result is empty.
    for (const Form* form : LiveForms())
        if (form->Caption() == sCaption)
            matching.push_back(form);
    return matching;
}

}  // namespace platform::headless
