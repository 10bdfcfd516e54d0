/*
 * Hands a form window's outline, colours and images to the X11 layer, turning Qt's types into
 * plain numbers and pixel rows on the way. The caller names the window on each call, while what is
 * remembered between calls sits in the wrapped object.
 */
#include "platform/qt/server_window.h"

namespace platform::qt {

namespace {

// The mask drops the alpha byte: QColor(255, 128, 0) reads as 0xFFFF8000 and leaves 0xFF8000.
uint32_t RgbOf(const QColor& colour) {
    return static_cast<uint32_t>(colour.rgb()) & 0xFFFFFFu;
}

}  // namespace

// SetWindowRgn relies on the result: after true it fills or repaints for the new outline, after
// false it only refreshes the colour.
bool ServerWindow::SetOutline(const ServerTarget& window, const std::vector<DeviceRect>& rects,
                              bool bServerPaints) {
    return server_.SetOutline(window, rects, bServerPaints);
}

void ServerWindow::ClearOutline(const ServerTarget& window) {
    server_.ClearOutline(window);
}

void ServerWindow::Blank(const ServerTarget& window) {
    server_.Blank(window);
}

bool ServerWindow::Unblank(const ServerTarget& window) {
    return server_.Unblank(window);
}

void ServerWindow::SetBackground(const ServerTarget& window, const QColor& colour) {
    server_.SetBackground(window, RgbOf(colour));
}

void ServerWindow::Fill(const ServerTarget& window, const QColor& colour) {
    server_.Fill(window, RgbOf(colour));
}

bool ServerWindow::CanHoldImage(const ServerTarget& window, const QSize& size) {
    return server_.CanHoldImage(window, size.width(), size.height());
}

void ServerWindow::SetBackgroundImage(const ServerTarget& window, const QImage& image) {
    // Opaque, alpha 0xFF, as a window of 32 bits must have it; rows of 32-bit
    // pixels have no padding.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // The pointer looks into the local copy, which is gone once this function returns.
    server_.SetBackgroundImage(window, reinterpret_cast<const uint32_t*>(pixels.constBits()),
                               pixels.width(), pixels.height());
}

void ServerWindow::Repaint(const ServerTarget& window) {
    server_.Repaint(window);
}

bool ServerWindow::IsOverlay(const ServerTarget& window) {
    return platform::x11::ServerWindow::IsOverlay(window);
}

void ServerWindow::SetExposeEvents(const ServerTarget& window, bool bWanted) {
    server_.SetExposeEvents(window, bWanted);
}

}  // namespace platform::qt
