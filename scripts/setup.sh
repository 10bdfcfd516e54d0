#!/usr/bin/env bash
# shellcheck disable=SC2034  # the lists are for the scripts that source this
# Installs what VPQ needs from Debian's packages, when it is missing.
# Sourced by run.sh, test.sh, package.sh and bench.sh; idempotent. Each command
# installs its own lists and no more.
set -euo pipefail

# Building the game and playing it (run.sh; every other command builds it too):
# the compiler and build tools, Qt 6 with its X11 platform, pixman, and the
# fonts the game draws with.
VPQ_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libpixman-1-dev libxcb1-dev libxcb-shape0-dev
    libicu-dev
    fonts-ipafont-gothic fonts-ipafont-mincho fonts-liberation2
)

# Writing the packages (package.sh): Debian's build flags and dpkg-shlibdeps,
# the Windows cross-compiler, and wixl for the Windows installer.
VPQ_PACKAGING_PACKAGES=(dpkg-dev file g++-mingw-w64-x86-64-posix wixl)

# The tests and the benchmarks (test.sh, bench.sh): GoogleTest and the benchmark
# library, clang's libFuzzer, the virtual X server with a window manager and a
# panel, the tools that drive and read it, and shellcheck.
VPQ_TEST_PACKAGES=(
    libxcb-xtest0-dev libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
    xvfb openbox tint2 xdotool x11-utils x11-xserver-utils imagemagick xclip shellcheck
)
# Checking the packages (test.sh): the Debian package validated and installed
# into a fresh root, the installer's version read by msiinfo.
VPQ_PACKAGE_TEST_PACKAGES=(lintian mmdebstrap desktop-file-utils appstream fontconfig msitools)

# The Windows build's tests under Wine (test.sh): Wine, its fonts, and
# GoogleTest's sources to cross-build it.
VPQ_WINDOWS_PACKAGES=(wine wine64 fonts-wine googletest)

# The other desktops the end-to-end games run on (tests/desktop/desktops/):
# window managers, panels, compositors, two monitors on Xorg's dummy driver,
# GNOME's headless Wayland session, the full GNOME and Plasma sessions (the
# shell, gsd-xsettings and gnome-screenshot, python3-gi for the stand-in for
# systemd's user manager that answers the shell; plasmashell and its desktop
# layout), and the player's own window (test.sh only, without their
# recommendations, which are whole desktop environments).
VPQ_DESKTOP_PACKAGES=(
    xfwm4 xfce4-panel xfconf fluxbox icewm picom xcompmgr kwin-x11 mutter xwayland
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils dbus-daemon xterm wmctrl
    gnome-shell gnome-settings-daemon gnome-screenshot python3-gi plasma-workspace plasma-desktop
)

# vpq_missing_packages [PACKAGE...]: those not installed (of VPQ_PACKAGES by default).
vpq_missing_packages() {
    local missing=()
    local package
    local wanted=("$@")
    [ ${#wanted[@]} -gt 0 ] || wanted=("${VPQ_PACKAGES[@]}")
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

# vpq_install_packages [PACKAGE...]: installs those missing (of VPQ_PACKAGES by default),
# with the apt options in VPQ_APT_OPTIONS.
vpq_install_packages() {
    local missing
    missing=$(vpq_missing_packages "$@")
    if [ -z "$missing" ]; then
        echo "setup: every package VPQ needs is installed"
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

# vpq_build_fuzz DIR: the fuzz targets, built with clang (libFuzzer) in a tree of
# their own.
vpq_build_fuzz() {
    local dir=$1
    if [ ! -f "$dir/build.ninja" ]; then
        echo "setup: configuring $dir (clang with libFuzzer)"
        CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
            -DVPQ_TESTS=OFF -DVPQ_FUZZ=ON
    fi
    echo "setup: building the fuzz targets in $dir"
    cmake --build "$dir" --target vpq_fuzz
}
