// A form's window as the X server keeps and paints it (platform/x11/server_window.h),
// told in the Qt backend's terms: Qt's colours and images. The widget that owns it
// says which window it is (FormWidget::ServerTarget).
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "platform/x11/server_window.h"

namespace platform::qt {

using ServerTarget = platform::x11::ServerTarget;

// A rectangle of the window in device pixels, as the X server counts them.
using DeviceRect = platform::x11::Rect;

class ServerWindow {
  public:
    bool SetOutline(const ServerTarget& window, const std::vector<DeviceRect>& rects,
                    bool bServerPaints);
    void ClearOutline(const ServerTarget& window);
    void Blank(const ServerTarget& window);
    bool Unblank(const ServerTarget& window);
    bool IsBlank() const { return server_.IsBlank(); }
    bool HasOutline() const { return server_.HasOutline(); }

    void SetBackground(const ServerTarget& window, const QColor& colour);
    void Fill(const ServerTarget& window, const QColor& colour);

    bool CanHoldImage(const ServerTarget& window, const QSize& size);
    void SetBackgroundImage(const ServerTarget& window, const QImage& image);
    void Repaint(const ServerTarget& window);

    static bool IsOverlay(const ServerTarget& window);
    void SetExposeEvents(const ServerTarget& window, bool bWanted);

  private:
    platform::x11::ServerWindow server_;
};

}  // namespace platform::qt
