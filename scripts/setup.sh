#!/usr/bin/env bash
# Installs what VPQ needs from Debian's packages, when it is missing.
# Sourced by run.sh and test.sh; idempotent.
set -euo pipefail

VPQ_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libpixman-1-dev libxcb1-dev libxcb-shape0-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox tint2 xdotool x11-utils imagemagick
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
)

# The other desktops the end-to-end games run on (tests/desktop/desktops/):
# window managers, panels, compositors, two monitors on Xorg's dummy driver,
# GNOME's headless Wayland session, and the player's own window. Only test.sh
# installs them, without their recommendations (whole desktop environments).
VPQ_DESKTOP_PACKAGES=(
    xfwm4 xfce4-panel xfconf fluxbox icewm picom xcompmgr kwin-x11 mutter xwayland
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils dbus-daemon xterm wmctrl
)

# vpq_missing_packages [PACKAGE...]: those of them (default: VPQ_PACKAGES) not installed.
vpq_missing_packages() {
    local missing=()
    local package
    [ $# -gt 0 ] || set -- "${VPQ_PACKAGES[@]}"
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

# vpq_install PACKAGE...: installs those of them that are missing, with the apt
# options in VPQ_APT_OPTIONS.
vpq_install() {
    local missing
    missing=$(vpq_missing_packages "$@")
    if [ -z "$missing" ]; then
        echo "setup: every package of this set is installed"
        return 0
    fi
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            echo "setup: installing with sudo: $missing"
            sudo apt-get update -q
            # shellcheck disable=SC2086
            sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q ${VPQ_APT_OPTIONS:-} $missing
            return 0
        fi
        echo "setup: these packages are missing; install them, then run this again:" >&2
        echo "    sudo apt-get install $missing" >&2
        exit 1
    fi
    echo "setup: installing: $missing"
    # shellcheck disable=SC2086
    if ! DEBIAN_FRONTEND=noninteractive apt-get install -y -q ${VPQ_APT_OPTIONS:-} $missing; then
        apt-get update -q
        # shellcheck disable=SC2086
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q ${VPQ_APT_OPTIONS:-} $missing
    fi
}

vpq_install_packages() { vpq_install "${VPQ_PACKAGES[@]}"; }
vpq_install_desktop_packages() {
    VPQ_APT_OPTIONS=--no-install-recommends vpq_install "${VPQ_DESKTOP_PACKAGES[@]}"
}

# vpq_build DIR [cmake options...]: configures and builds with Ninja. An existing
# build folder is configured again, so that the options given now are the ones used.
vpq_build() {
    local dir=$1
    shift
    if [ -f "$dir/build.ninja" ]; then
        echo "setup: configuring $dir again with: $*"
        cmake -S . -B "$dir" "$@"
    else
        echo "setup: configuring $dir"
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    echo "setup: building $dir"
    cmake --build "$dir"
}
