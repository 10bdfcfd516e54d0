// A form's window: its kind, place, visibility and looks.
#include "platform/form.h"

#include <QWindow>

#include "platform/picture.h"
#include "platform/qt/compositor.h"
#include "platform/qt/convert.h"
#include "platform/qt/focus.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_impl.h"
#include "platform/qt/handlers.h"
#include "platform/qt/stacking.h"
#include "platform/qt/stage.h"
#include "platform/qt/window_pool.h"
#include "platform/qt/x11.h"

namespace platform {

namespace {

// No window of the program is transient for another: Qt would point such a hint
// at its leader window, which is never mapped. Nor is a fixed dialog typed as a
// dialog: mutter puts a dialog without a transient parent in the taskbar, whatever
// it asks; as a normal window it stays out of taskbars everywhere (mutter:
// contract.qt.desktop.mutter, TaskbarTest.*).
Qt::WindowFlags FlagsFor(FormStyle style, bool bOverlay) {
    if (style == FormStyle::FixedDialog)
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    if (bOverlay)  // override-redirect: no window manager moves, frames or focuses it
        return Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
               Qt::WindowDoesNotAcceptFocus;
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
}

// The native window exists, hidden, from now on, with what the window manager and
// compositors read of it. An overlay's own window is made with its widget
// (platform/x11/overlay.h): Qt never makes one for it.
void CreateNative(qt::FormWidget& widget) {
    if (!widget.IsOverlay())
        widget.winId();
}

}  // namespace

void Form::Impl::TakeKeyboard() {
    if (bTakesFocus)
        return;
    const bool bWasOverlay = IsOverlay();
    bTakesFocus = true;
    if (!widget || !bWasOverlay)
        return;
    // From an overlay to a managed window, before the control is put on it: a
    // window of the other kind takes the overlay's place.
    qt::FormWidget* old = widget;
    auto* managed = new qt::FormWidget(FlagsFor(owner->Style(), false));
    managed->owner = old->owner;
    managed->backColor = old->backColor;
    managed->picture = old->picture;
    managed->printed = old->printed;
    managed->lines = old->lines;
    managed->defaultButton = old->defaultButton;
    for (QWidget* child : old->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->setParent(managed);
        child->show();
    }
    managed->setAttribute(Qt::WA_ShowWithoutActivating);
    managed->setFont(old->font());
    managed->setWindowTitle(qt::ToQString(owner->Caption()));
    CreateNative(*managed);
    widget = managed;
    shownPart = QRect();
    ApplyPixels(placed);
    old->owner = nullptr;
    old->HideWindow();
    qt::stacking::OverlayHidden(*old);
    qt::ReleaseLater(old);
}

// The game's (0, 0) is the primary monitor's top-left corner.
void Form::Impl::ApplyGeometry(int32_t nLeft, int32_t nTop, int32_t nWidth, int32_t nHeight) {
    ApplyPixels(
        QRect(qt::PixelsX(nLeft), qt::PixelsY(nTop), qt::PixelsX(nWidth), qt::PixelsY(nHeight)));
}

void Form::Impl::ApplyPixels(const QRect& pixels) {
    placed = pixels;
    if (!widget)
        return;
    if (owner->Style() == FormStyle::FixedDialog)
        widget->setFixedSize(pixels.size());
    const QRect part = shownPart.isValid() ? shownPart & QRect(QPoint(), pixels.size()) : QRect();
    widget->partOrigin = part.isValid() ? part.topLeft() : QPoint();
    const QRect native = part.isValid() ? part.translated(pixels.topLeft() + qt::StageOrigin())
                                        : pixels.translated(qt::StageOrigin());
    // An overlay's native window is where it belongs at once, shown or not: the
    // outline set next is the server's at once too.
    widget->PlaceNative(native);
}

void Form::Impl::ShowOnly(const QRect& part) {
    if (part == shownPart)
        return;
    shownPart = part;
    ApplyPixels(placed);
}

Form::Form(FormStyle style) : style_(style), impl_(std::make_unique<Impl>()) {
    impl_->owner = this;
    qt::FormWidget* widget = qt::TakeFormWidget(FlagsFor(style, impl_->IsOverlay()));
    widget->owner = this;
    widget->backColor = qt::ToQColor(nBackColor_);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setFont(qt::ToQFont(font_));
    CreateNative(*widget);
    impl_->widget = widget;
    PlaceChanged();
}

void Form::PlaceChanged() {
    impl_->ApplyGeometry(twips_.nLeft, twips_.nTop, twips_.nWidth, twips_.nHeight);
}

Form::~Form() {
    if (qt::FormWidget* widget = impl_->widget) {
        qt::ReleaseFormWidget(widget);  // gone from the screen at once, even inside its own handler
        qt::stacking::OverlayHidden(*widget);
    }
}

void Form::CaptionChanged() {
    if (impl_->widget)
        impl_->widget->setWindowTitle(qt::ToQString(sCaption_));
}

void Form::ShowHidden(bool bFirstShowing) {
    qt::FormWidget* widget = impl_->widget;
    if (widget && widget->Shown() && widget->server.IsBlank()) {
        widget->UpdatePaintMode();
        if (widget->server.Unblank(widget->XTarget()))
            widget->RepaintColourOnServer(true);
        qt::stacking::OverlayShown(*widget);
        return;
    }
    if (!widget || widget->Shown())
        return;
    if (!widget->IsOverlay())  // an overlay's own window says so from the start
        qt::x11::MarkSkipTaskbarBeforeMap(*widget);
    // Unmapped since it was blanked: it takes its outline before it is mapped.
    if (widget->server.Unblank(widget->XTarget()))
        widget->serverBackColor = QColor();
    widget->UpdatePaintMode();
    widget->SyncServerBackground();
    if (impl_->IsOverlay()) {
        qt::stacking::OverlayShown(*widget);
        widget->ShowWindow();
    } else {
        if (bFirstShowing && impl_->bTakesFocus)
            qt::focus::AllowFirstActivation(*widget);
        const bool bActivate = impl_->bTakesFocus && qt::focus::MayActivate(*widget);
        widget->setAttribute(Qt::WA_ShowWithoutActivating, !bActivate);
        widget->show();
        if (bActivate)
            widget->activateWindow();
        qt::x11::RequestSkipTaskbarAfterMap(*widget);
        if (style_ == FormStyle::Borderless)
            qt::compositor::OutlinedWindowShown(*widget);
    }
}

// Only the player's own request shows a shown form again (a second click on a
// menu entry), so it may take the keyboard back from the player's other windows.
// Overlays are stacked by the program itself.
void Form::BringToFront() {
    qt::FormWidget* widget = impl_->widget;
    if (!widget || impl_->IsOverlay())
        return;
    widget->raise();
    if (impl_->bTakesFocus)
        widget->activateWindow();
}

// What is asked of the X server here goes out with the frame's other requests,
// at the next yield or sleep, or inside a menu's loop as its handler ends
// (menu_loop.h).
//
// Under a compositor, an overlay of only its colour that has an outline (the
// strip, hidden for a frame at a right answer) stays mapped and shows nothing:
// the compositor would take longer than that frame to show a window mapped
// again (KWin two to three frames), and the horde would vanish for a blink.
void Form::Hide() {
    qt::FormWidget* widget = impl_->widget;
    if (!widget)
        return;
    if (widget->Shown() && impl_->IsOverlay() && widget->ShowsOnlyItsColour() &&
        widget->server.HasOutline() && qt::compositor::ShowsEmptyOutlines())
        widget->server.Blank(widget->XTarget());
    else
        widget->HideWindow();
    qt::stacking::OverlayHidden(*widget);
}

bool Form::Visible() const {
    return impl_->widget && impl_->widget->Shown() && !impl_->widget->server.IsBlank();
}

void Form::BackColorChanged(Color /*nPrevious*/) {
    if (!impl_->widget)
        return;
    qt::FormWidget& widget = *impl_->widget;
    widget.backColor = qt::ToQColor(nBackColor_);
    widget.bColourChangedSinceOutline = true;
    if (!widget.updatesEnabled())
        return;  // the X server repaints it at the next outline or yield

    widget.update();
}
void Form::PictureChanged() {
    if (impl_->widget) {
        impl_->widget->picture = picture_ ? qt::ToQImage(*picture_) : QImage();
        impl_->widget->UpdatePaintMode();
        impl_->widget->ContentChanged();
    }
}

}  // namespace platform
