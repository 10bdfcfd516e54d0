// The native window of a form: it paints the form's looks and hands mouse and
// close events to the form's handlers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/server_window.h"
#include "platform/x11/overlay.h"

namespace platform {
class Form;
class Line;
}  // namespace platform

namespace platform::qt {

// A form's widget. An overlay's widget never becomes a window of Qt's: it holds
// the form's looks and its controls, and its native window is a plain X window
// (platform/x11/overlay.h); every other form's widget is its window.
class FormWidget : public QWidget {
  public:
    explicit FormWidget(Qt::WindowFlags flags);

    // The X window of the form; for a managed one, Qt's (created here if need be).
    uint32_t NativeId();
    bool HasNative() const;
    // Shown on the screen (mapped): Qt's visibility for a managed window.
    bool Shown() const;
    void ShowWindow();
    void HideWindow();
    // Where the native window lies, in the game's pixels of the X screen.
    void PlaceNative(const QRect& pixels);
    bool IsOverlay() const { return overlay != nullptr; }
    // This window as the X server's painting and outline calls take it.
    platform::x11::ServerTarget XTarget();
    std::unique_ptr<platform::x11::Overlay> overlay;  // only for an overlay on X11

    // The form whose handlers this window calls; nullptr once it is unloaded.
    Form* owner = nullptr;
    // Where the native window's corner lies in the form as the game placed it:
    // a large overlay's native window covers only the extent of its outline.
    QPoint partOrigin;

    QColor backColor;
    // The back colour changed since the outline was last set: the next outline's
    // pixels must be painted anew, or they would show the old colour.
    bool bColourChangedSinceOutline = true;
    QImage picture;  // drawn unscaled at the top-left
    QImage printed;  // what Print put on the form since the last Cls; clear elsewhere
    std::vector<const Line*> lines;  // drawn by the form they sit on
    QPointer<QPushButton> defaultButton;

    // The backing image for printing, grown to cover the window.
    QImage& PrintSurface();

    // Lets the X server fill exposed parts with the back colour itself, so a window
    // just shown has its colour at once, even while the program sleeps.
    void SyncServerBackground();

    // A window that shows nothing but its colour (the strip, a burst, an end
    // message) is painted by the X server alone, from its background colour:
    // Qt paints and uploads nothing for it, however often its outline changes.
    bool ShowsOnlyItsColour() const;
    // So is a window without controls that shows a picture, text or lines (the
    // balloon's pieces): what Qt would paint is the window's background image,
    // sent once a change, and the server paints whatever uncovers the window.
    bool ServerCanPaint();
    // Leaves such a window to the X server, and any other to Qt.
    void UpdatePaintMode();
    // The picture, text or lines changed: Qt paints them anew, or the server gets
    // them at the next outline or yield.
    void ContentChanged();
    // For a window the X server paints: a new colour or content reaches the
    // server and paints the window. A burst changes its colour many times a
    // frame; only the last one is sent, once, when its outline is set or the
    // program yields. With bOutlineChanged the window is painted in any case.
    void RepaintColourOnServer(bool bOutlineChanged = false);

    // The window's outline and paint as the X server holds them.
    ServerWindow server;
    QColor serverBackColor;  // what the X server was last told
    bool bContentDirty = true;
    QSize serverImageSize;  // of the background image the server holds

  protected:
    void paintEvent(QPaintEvent* event) override;
    // What the window shows: its colour, picture, printed text and lines.
    void Paint(QPainter& painter);
    // An overlay's labels and images, which no window of Qt's shows.
    void PaintControls(QPainter& painter);
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // A press on the overlay's window, as Qt would hand it to mousePressEvent.
    void OverlayPressed(int nButton, uint16_t nState, int x, int y);
};

}  // namespace platform::qt
