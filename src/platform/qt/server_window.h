// A form's window as the X server keeps and paints it (platform/x11/server_window.h),
// told in the Qt backend's terms: its widget, Qt's colours and images.
#pragma once

#include <QColor>
#include <QImage>
#include <vector>

#include "platform/x11/server_window.h"

namespace platform::qt {

class FormWidget;

// A rectangle of the window in device pixels, as the X server counts them.
using DeviceRect = platform::x11::Rect;

class ServerWindow {
  public:
    bool SetOutline(FormWidget& window, const std::vector<DeviceRect>& rects, bool bServerPaints);
    void ClearOutline(FormWidget& window);
    void Blank(FormWidget& window);
    bool Unblank(FormWidget& window);
    bool IsBlank() const { return server_.IsBlank(); }
    bool HasOutline() const { return server_.HasOutline(); }

    void SetBackground(FormWidget& window, const QColor& colour);
    void Fill(FormWidget& window, const QColor& colour);

    bool CanHoldImage(FormWidget& window, const QSize& size);
    void SetBackgroundImage(FormWidget& window, const QImage& image);
    void Repaint(FormWidget& window);

    static bool IsOverlay(FormWidget& window);
    void SetExposeEvents(FormWidget& window, bool bWanted);

  private:
    platform::x11::ServerWindow server_;
};

}  // namespace platform::qt
