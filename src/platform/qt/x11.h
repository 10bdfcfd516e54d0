// Qt's side of X11: its connection, and what Qt does not say to the X server for
// its windows (platform/x11/ says it): a window's place in the taskbar and the
// pager, the kind of window it is, the keyboard focus, the work area of a
// monitor, and sending what is queued at once.
// Every call does nothing when the program does not run on X11.
//
// What the Qt backend does beyond plain Qt, and why:
// - overlays are plain override-redirect X windows it creates, places, stacks and
//   raises itself, without Qt (platform/x11/overlay.h): a window manager would frame,
//   focus or move them (contract.qt WindowModel.*), and Qt's own requests and
//   events for windows it does not place cost the whole desktop in play;
// - every form states skip-taskbar and skip-pager before and after it is mapped:
//   tint2 lists a window whose state was erased by a quick hide and show
//   (contract.qt TaskbarTest.*);
// - a fixed dialog is a normal window without a transient hint: mutter lists a
//   dialog without a transient parent (contract.qt.desktop.mutter);
// - overlays are typed as drag-and-drop icons with _COMPTON_SHADOW 0, and a
//   managed window's frame gets _COMPTON_SHADOW 0: picom and xcompmgr shadow
//   every other window as a rectangle (contract.qt.desktop.picom, .xcompmgr);
// - overlays drop WM_TAKE_FOCUS: a window manager would hand them the keyboard
//   (contract.qt WindowModel.EachKindOfFormTellsTheWindowManagerWhatItIs);
// - the keyboard focus is asked of the server, not of Qt, which hears of it late
//   (contract.qt WindowModel.ABackgroundProgramDoesNotTakeTheKeyboardBack);
// - the work area comes from the panels' struts on the primary monitor: the
//   root's _NET_WORKAREA spans every monitor (e2e.matrix.two-monitors,
//   e2e.matrix.two-panels);
// - outlines and painting of windows without controls go to the server directly
//   (platform/x11/server_window.h): Qt would repaint every exposed box (contract.qt ServerWork.*);
// - every desktop scale is made a whole factor before Qt starts (platform/x11/display_check.h):
//   fractional factors smear the one-pixel art (contract.qt.xft_dpi_192,
//   contract.qt.scale_factors_2).
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/keyboard_rule.h"

struct xcb_connection_t;

namespace platform::qt::x11 {

// Qt's connection to the X server; nullptr when the program does not run on X11.
xcb_connection_t* Connection();

// Skip-taskbar and skip-pager (platform/x11/window_manager.h) for a window of Qt's.
void MarkSkipTaskbarBeforeMap(QWidget& window);
void RequestSkipTaskbarAfterMap(QWidget& window);

// Sends every queued request to the server now.
void Flush();

// Device pixels per pixel of the game: what every X-level request (an outline,
// a cleared area) multiplies the game's pixels by. Always a whole number.
int DeviceScale(const QWidget& window);

// Tells the window manager that a managed window is a dialog; Qt would only say
// so with a transient-for hint pointing at a window that is never mapped.
void MarkDialog(QWidget& window);

// Who holds the X server's keyboard focus now (asked of the server: Qt hears of
// a focus change only at the next yield, and late; contract.qt
// WindowModel.ABackgroundProgramDoesNotTakeTheKeyboardBack). Nobody: no window,
// PointerRoot, the root, a window of the window manager's own or a desktop window.
KeyboardHolder KeyboardHolderNow();
// Puts the keyboard focus on the window, which is shown, at once: what nobody
// holds the program may take. A window manager's focus-stealing prevention
// (mutter's) refuses an activation whose time is older than its own last change
// of the focus, and Qt's time is that of the last event it read.
void TakeFocusFromNobody(const QWidget& window);

// Looks up every atom the program names, in one batch (platform/x11/atoms.h): at
// start-up, before the first window.
void InternAtoms();

// The bottom edge, in device pixels, of the work area of a monitor (given in
// device pixels): the monitor's bottom less what the panels lying on it reserve
// by their struts. nullopt when not on X11.
std::optional<int> WorkAreaBottom(const QRect& monitor);

}  // namespace platform::qt::x11
