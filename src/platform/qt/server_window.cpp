#include "platform/qt/server_window.h"

#include "platform/qt/form_widget.h"
#include "platform/qt/x11.h"

namespace platform::qt {

namespace {

platform::x11::ServerTarget TargetOf(FormWidget& window) {
    const int nScale = x11::DeviceScale(window);
    return {x11::Connection(),
            window.NativeId(),
            window.overlay ? window.overlay->Depth() : uint8_t{0},
            window.Shown(),
            window.width() * nScale,
            window.height() * nScale};
}

uint32_t RgbOf(const QColor& colour) {
    return static_cast<uint32_t>(colour.rgb()) & 0xFFFFFFu;
}

}  // namespace

bool ServerWindow::SetOutline(FormWidget& window, const std::vector<DeviceRect>& rects,
                              bool bServerPaints) {
    return server_.SetOutline(TargetOf(window), rects, bServerPaints);
}

void ServerWindow::ClearOutline(FormWidget& window) {
    server_.ClearOutline(TargetOf(window));
}

void ServerWindow::Blank(FormWidget& window) {
    server_.Blank(TargetOf(window));
}

bool ServerWindow::Unblank(FormWidget& window) {
    return server_.Unblank(TargetOf(window));
}

void ServerWindow::SetBackground(FormWidget& window, const QColor& colour) {
    server_.SetBackground(TargetOf(window), RgbOf(colour));
}

void ServerWindow::Fill(FormWidget& window, const QColor& colour) {
    server_.Fill(TargetOf(window), RgbOf(colour));
}

bool ServerWindow::CanHoldImage(FormWidget& window, const QSize& size) {
    return server_.CanHoldImage(TargetOf(window), size.width(), size.height());
}

void ServerWindow::SetBackgroundImage(FormWidget& window, const QImage& image) {
    // Opaque, alpha 0xFF, as a window of 32 bits must have it; rows of 32-bit
    // pixels have no padding.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    server_.SetBackgroundImage(TargetOf(window),
                               reinterpret_cast<const uint32_t*>(pixels.constBits()),
                               pixels.width(), pixels.height());
}

void ServerWindow::Repaint(FormWidget& window) {
    server_.Repaint(TargetOf(window));
}

bool ServerWindow::IsOverlay(FormWidget& window) {
    return platform::x11::ServerWindow::IsOverlay(TargetOf(window));
}

void ServerWindow::SetExposeEvents(FormWidget& window, bool bWanted) {
    server_.SetExposeEvents(TargetOf(window), bWanted);
}

}  // namespace platform::qt
