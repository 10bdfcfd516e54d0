/*
 * Finds a display that really opens by connecting to the X server or the Wayland socket and
 * dropping the connection at once. The choice is handed to Qt only through environment variables,
 * so ChooseDisplay must run before the application object is created.
 */
#include "platform/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>
#include <cstring>

namespace platform::qt {

namespace {

// A variable set to an empty string counts as unset, so a non-null result has at least one
// character.
const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool XDisplayOpens() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // object is released either way.
    const bool bOpens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return bOpens;
}

bool WaylandDisplayOpens() {
    const char* display = Env("WAYLAND_DISPLAY");
    if (display == nullptr)
        display = "wayland-0";
    std::string path = display;
    // A bare name lies in the runtime directory: wayland-0 under /run/user/1000 becomes
    // /run/user/1000/wayland-0. An absolute path is used as it stands.
    if (path.front() != '/') {
        const char* runtime = Env("XDG_RUNTIME_DIR");
        if (runtime == nullptr)
            return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, hence >= and the size + 1 copied below.
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bOpens =
        fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return bOpens;
}

bool WaylandPluginInstalled() {
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return QFileInfo::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so"));
}

// Matching by prefix also covers variants such as wayland-egl.
bool Opens(const std::string& platform) {
    if (platform.starts_with("xcb"))
        return XDisplayOpens();
    if (platform.starts_with("wayland"))
        return WaylandDisplayOpens();
    return true;  // offscreen, vnc and the like need no display to open
}

}  // namespace

std::string ChooseDisplay() {
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
    // A platform named by the user is never replaced: if it does not open, control falls through
    // to the message.
    if (const char* chosen = Env("QT_QPA_PLATFORM")) {
        if (Opens(chosen))
            return {};
    } else if (XDisplayOpens()) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        return {};
    } else if (WaylandDisplayOpens() && WaylandPluginInstalled()) {
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return {};
    }
    return "vpq: no display found (DISPLAY " +
           std::string(Env("DISPLAY") ? "cannot be opened" : "is not set") +
           (Env("WAYLAND_DISPLAY") ? ", and no XWayland" : "") +
           "); run it on an X11 or Wayland desktop, or under a virtual display: xvfb-run ./run.sh";
}

}  // namespace platform::qt
