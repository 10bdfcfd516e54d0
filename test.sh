#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them all: behaviour tests on
# the headless backend, the contract suite on both backends and the end-to-end
# runs of the real binary under Xvfb with openbox and a tint2 panel (and one game
# on each desktop of the matrix, tests/desktop/desktops/), the Debian package
# that package.sh writes installed into a fresh Debian 12 root and played there,
# and a short fuzzing of the region-data readers; then the Windows build
# (vpq.exe) and its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# The end-to-end Japanese input runs a real input method in a session bus of its own.
VPQ_TEST_PACKAGES+=(fcitx5 fcitx5-mozc fcitx5-frontend-qt6 dbus-daemon dbus-bin)
vpq_install_packages "${VPQ_PACKAGES[@]}" "${VPQ_TEST_PACKAGES[@]}"
vpq_install_packages "${VPQ_PACKAGING_PACKAGES[@]}" "${VPQ_PACKAGE_TEST_PACKAGES[@]}"
vpq_install_packages "${VPQ_WINDOWS_PACKAGES[@]}"
VPQ_APT_OPTIONS=--no-install-recommends vpq_install_packages "${VPQ_DESKTOP_PACKAGES[@]}"
# Every script of the tree passes shellcheck (its settings: .shellcheckrc).
echo "test: shellcheck on every script"
git ls-files -z --cached --others --exclude-standard '*.sh' | xargs -0 shellcheck -x
vpq_build build/test -DCMAKE_BUILD_TYPE=Debug -DVPQ_SANITIZE=ON -DVPQ_TESTS=ON
vpq_build_fuzz build/fuzz  # the test tree runs its targets for a bounded time
./package.sh               # e2e.package installs the Debian package it writes
echo "test: running every test"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
ctest --test-dir build/test --output-on-failure -j "$(nproc)" -LE open_fault "$@" || status=$?

# The games that show a fault still open (label open_fault; docs/testing.md, "Known
# faults") run as well and say what they see, but do not fail the run until the
# fault is mended and the label comes off.
open_faults=$(ctest --test-dir build/test -N -L open_fault)
if [ $# -eq 0 ] && [[ $open_faults != *"Total Tests: 0"* ]]; then
    echo "test: the open faults, for the record"
    if ctest --test-dir build/test --output-on-failure -L open_fault; then
        echo "test: every open fault passed: take its open_fault label off"
    else
        echo "test: the open faults above still fail (not counted)"
    fi
fi

# Then Windows: vpq.exe cross-built with mingw-w64, the contract suite on the Win32
# backend and two whole games, under Wine on a desktop of their own. The test
# prefix lives in the build tree, never in the home directory.
echo "test: the Windows build and its tests under Wine"
export WINEPREFIX=$PWD/build/windows/wineprefix WINEDEBUG=-all
[ -f build/windows/build.ninja ] || cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)" || status=$?
exit "$status"
