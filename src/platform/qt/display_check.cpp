#include "platform/qt/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace platform::qt {

namespace {

const char* Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool XDisplayOpens() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool bOpens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return bOpens;
}

bool WaylandDisplayOpens() {
    const char* display = Env("WAYLAND_DISPLAY");
    if (display == nullptr)
        display = "wayland-0";
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = Env("XDG_RUNTIME_DIR");
        if (runtime == nullptr)
            return false;
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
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

}  // namespace

void ChoosePlatform() {
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
}

std::string DisplayProblem() {
    const std::string platform = Env("QT_QPA_PLATFORM") ? Env("QT_QPA_PLATFORM") : "xcb";
    bool bOpens = true;
    if (platform.starts_with("xcb"))
        bOpens = XDisplayOpens();
    else if (platform.starts_with("wayland"))
        bOpens = WaylandDisplayOpens();
    if (bOpens)
        return {};
    return "vpq: no display found (DISPLAY " +
           std::string(Env("DISPLAY") ? "cannot be opened" : "is not set") +
           "); it needs an X11 or Wayland desktop, or a virtual display: xvfb-run ./run.sh";
}

}  // namespace platform::qt
