#include "platform/qt/form_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display.h"
#include "platform/form.h"
#include "platform/line.h"
#include "platform/qt/compositor.h"
#include "platform/qt/convert.h"
#include "platform/qt/handlers.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/native_events.h"
#include "platform/qt/stage.h"
#include "platform/qt/x11.h"

#include <xcb/xcb.h>

namespace platform::qt {

namespace {

int32_t ButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return vbLeftButton;
        case Qt::RightButton:
            return vbRightButton;
        case Qt::MiddleButton:
            return vbMiddleButton;
        default:
            return 0;
    }
}

// X's button numbers and modifier mask as Qt's.
Qt::MouseButton ButtonOfX(int nButton) {
    switch (nButton) {
        case 1:
            return Qt::LeftButton;
        case 2:
            return Qt::MiddleButton;
        case 3:
            return Qt::RightButton;
        default:
            return Qt::NoButton;
    }
}

Qt::KeyboardModifiers ModifiersOfX(uint16_t nState) {
    Qt::KeyboardModifiers modifiers;
    if (nState & XCB_MOD_MASK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (nState & XCB_MOD_MASK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (nState & XCB_MOD_MASK_1)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

// WM_CLASS as Qt gives it to its own windows: the executable's name, and the
// application's (the executable's again while it has none).
std::string WmInstance() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

std::string WmClass() {
    const QString sName = QCoreApplication::applicationName();
    return sName.isEmpty() ? WmInstance() : sName.toStdString();
}

}  // namespace

FormWidget::FormWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent covers every pixel
    if (flags.testFlag(Qt::BypassWindowManagerHint) && x11::Connection() != nullptr) {
        // Under a compositor with alpha, for the reason below.
        HearNativeEvents();
        overlay = std::make_unique<platform::x11::Overlay>(x11::Connection(), compositor::Running(),
                                                           WmInstance(), WmClass());
        overlay->onPress = [this](int nButton, uint16_t nState, int x, int y) {
            OverlayPressed(nButton, nState, x, y);
        };
        setUpdatesEnabled(false);  // the X server paints it, never Qt
        return;
    }
    // Under a compositor an overlay has a visual with alpha, every pixel of it
    // opaque: it looks the same, and a compositor that shadows every window of
    // the screen's own visual as a whole rectangle (xcompmgr) leaves it alone
    // (contract.qt.desktop.xcompmgr). Without one it has the screen's own: the X
    // server would otherwise compose each change of a window with alpha into the
    // screen itself (ServerWork.AnOverlayHasAlphaUnderACompositorAndIsOpaque).
    if (flags.testFlag(Qt::BypassWindowManagerHint) && compositor::Running())
        setAttribute(Qt::WA_TranslucentBackground);
}

// Held at the device's resolution, so printed text is as sharp as the desktop
// shows text, at the size of the scaled picture.
QImage& FormWidget::PrintSurface() {
    const qreal nScale = x11::DeviceScale(*this);
    const int nWidth = static_cast<int>(width() * nScale);
    const int nHeight = static_cast<int>(height() * nScale);
    if (printed.isNull() || printed.width() < nWidth || printed.height() < nHeight ||
        printed.devicePixelRatio() != nScale) {
        QImage grown(std::max(nWidth, printed.width()), std::max(nHeight, printed.height()),
                     QImage::Format_ARGB32_Premultiplied);
        grown.setDevicePixelRatio(nScale);
        grown.fill(Qt::transparent);
        if (!printed.isNull()) {
            QPainter painter(&grown);
            painter.drawImage(0, 0, printed);
        }
        printed = std::move(grown);
    }
    return printed;
}

namespace {

// Labels and images on an overlay are drawn into its image, as the rest of it.
bool HasControls(const FormWidget& w) {
    return w.IsOverlay() && !w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool HasContent(const FormWidget& w) {
    return !w.picture.isNull() || !w.printed.isNull() || !w.lines.empty() || HasControls(w);
}

// A level or upright line covers whole pixels of the game, the ones a 1-pixel
// line at the same place covers unscaled: at 2x a pen centred on a pixel's edge
// would cover one device row above it and one below, half a game pixel too high.
QLineF OnPixelRows(const Line& drawn) {
    const Line::tPoints& p = drawn.Points();
    QLineF line(p.nX1 / TwipsPerPixelX(), p.nY1 / TwipsPerPixelY(), p.nX2 / TwipsPerPixelX(),
                p.nY2 / TwipsPerPixelY());
    const qreal nCentre = drawn.DrawnWidth() % 2 == 1 ? 0.5 : 0;
    if (line.y1() == line.y2()) {
        const qreal y = std::floor(line.y1()) + nCentre;
        line.setLine(line.x1(), y, line.x2(), y);
    } else if (line.x1() == line.x2()) {
        const qreal x = std::floor(line.x1()) + nCentre;
        line.setLine(x, line.y1(), x, line.y2());
    }
    return line;
}

}  // namespace

void FormWidget::SyncServerBackground() {
    if (HasContent(*this) && !updatesEnabled()) {
        if (bContentDirty || serverBackColor != backColor || serverImageSize != size()) {
            // At the device's resolution: the picture's pixels grow by the whole
            // scale factor, untouched by smoothing, as the rest of the game does.
            const int nScale = x11::DeviceScale(*this);
            QImage image(size() * nScale, QImage::Format_RGB32);
            image.setDevicePixelRatio(nScale);
            QPainter painter(&image);
            Paint(painter);
            if (overlay)
                PaintControls(painter);
            painter.end();
            server.SetBackgroundImage(XTarget(), image);
            bContentDirty = false;
            serverBackColor = backColor;
            serverImageSize = size();
        }
        return;
    }
    if (serverBackColor != backColor || serverImageSize.isValid()) {
        server.SetBackground(XTarget(), backColor);
        serverBackColor = backColor;
        serverImageSize = QSize();
    }
}

bool FormWidget::ShowsOnlyItsColour() const {
    return !HasContent(*this) && findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

bool FormWidget::ServerCanPaint() {
    if (overlay)
        return true;  // nothing else can
    return findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
           (!HasContent(*this) || server.CanHoldImage(XTarget(), size() * x11::DeviceScale(*this)));
}

void FormWidget::UpdatePaintMode() {
    if (overlay)
        return;
    const bool bQtPaints = !ServerCanPaint();
    if (updatesEnabled() != bQtPaints) {
        setUpdatesEnabled(bQtPaints);
        server.SetExposeEvents(XTarget(), bQtPaints);
        bContentDirty = true;
    }
}

void FormWidget::ContentChanged() {
    bContentDirty = true;
    update();
}

void FormWidget::RepaintColourOnServer(bool bOutlineChanged) {
    if (updatesEnabled())
        return;
    const bool bImage = HasContent(*this);
    const bool bStale =
        bImage ? bContentDirty || serverBackColor != backColor || serverImageSize != size()
               : serverBackColor != backColor || serverImageSize.isValid();
    if (!bStale && !bOutlineChanged)
        return;
    if (bOutlineChanged)
        serverBackColor = QColor();  // the background is None since the outline: send it again
    SyncServerBackground();
    if (bImage)
        server.Repaint(XTarget());
    else
        server.Fill(XTarget(), backColor);
}

void FormWidget::PaintControls(QPainter& painter) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        painter.save();
        painter.translate(child->pos());
        child->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    }
}

void FormWidget::paintEvent(QPaintEvent*) {
    SyncServerBackground();
    QPainter painter(this);
    Paint(painter);
}

void FormWidget::Paint(QPainter& painter) {
    painter.fillRect(rect(), backColor);
    if (!picture.isNull())
        painter.drawImage(0, 0, picture);
    if (!printed.isNull())
        painter.drawImage(0, 0, printed);
    for (const Line* line : lines) {
        painter.setPen(
            QPen(ToQColor(line->GetColor()), line->DrawnWidth(), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(OnPixelRows(*line));
    }
}

uint32_t FormWidget::NativeId() {
    return overlay ? overlay->Id() : static_cast<uint32_t>(winId());
}

platform::x11::ServerTarget FormWidget::XTarget() {
    const int nScale = x11::DeviceScale(*this);
    return {x11::Connection(), NativeId(),       overlay ? overlay->Depth() : uint8_t{0},
            Shown(),           width() * nScale, height() * nScale};
}

bool FormWidget::HasNative() const {
    return overlay ? overlay->Id() != 0 : testAttribute(Qt::WA_WState_Created);
}

bool FormWidget::Shown() const {
    return overlay ? overlay->Mapped() : isVisible();
}

void FormWidget::ShowWindow() {
    if (overlay)
        overlay->Map();
    else
        show();
}

void FormWidget::HideWindow() {
    if (overlay)
        overlay->Unmap();
    else
        hide();
}

// The stage's corner lies at the same place in the game's pixels and the device's;
// from there every pixel is the whole scale factor wide, as Qt places its own, and
// the picture stands on the taskbar's edge.
void FormWidget::PlaceNative(const QRect& pixels) {
    setGeometry(pixels);  // the size the widget paints at; no window of Qt's moves
    if (!overlay)
        return;
    const int nScale = x11::DeviceScale(*this);
    const QPoint origin = StageOrigin();
    // Below a work area that ends inside a game pixel, by the rows left over.
    const QPoint device =
        origin + (pixels.topLeft() - origin) * nScale + QPoint(0, StageRowsBelowGrid());
    overlay->Place({device.x(), device.y(), pixels.width() * nScale, pixels.height() * nScale});
}

void FormWidget::OverlayPressed(int nButton, uint16_t nState, int x, int y) {
    const Qt::MouseButton button = ButtonOfX(nButton);
    if (button == Qt::NoButton)
        return;  // the wheel
    const qreal nScale = x11::DeviceScale(*this);
    const QPointF at(x / nScale, y / nScale);
    QMouseEvent event(QEvent::MouseButtonPress, at, mapToGlobal(at), button, button,
                      ModifiersOfX(nState));
    mousePressEvent(&event);
}

void FormWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowTitleChange && overlay)
        overlay->SetName(windowTitle().toStdString());
    QWidget::changeEvent(event);
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (owner == nullptr)
        return;
    const QPointF at = event->position() + partOrigin;
    // The handler may unload the form: nothing here is touched after it.
    CallHandler(owner->OnMouseDown, ButtonCode(event->button()), ShiftStateOf(event->modifiers()),
                at.x() * TwipsPerPixelX(), at.y() * TwipsPerPixelY());
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const bool bEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (bEnter && defaultButton && defaultButton->isVisible() && defaultButton->isEnabled()) {
        defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The form decides: its handler unloads or hides it, or leaves it open.
    event->ignore();
    if (owner == nullptr)
        return;
    if (owner->OnCloseRequest)
        CallHandler(owner->OnCloseRequest);
    else
        hide();
}

}  // namespace platform::qt
