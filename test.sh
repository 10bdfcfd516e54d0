#!/usr/bin/env bash
# Installs what is missing, builds every test and runs them all: behaviour tests on
# the headless backend, the contract suite on both backends and the end-to-end
# runs of the real binary under Xvfb with openbox and a tint2 panel, and one game
# on each desktop of the matrix (tests/desktop/desktops/).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

vpq_install_packages
vpq_install_desktop_packages
vpq_build build/test -DCMAKE_BUILD_TYPE=Debug -DVPQ_SANITIZE=ON -DVPQ_TESTS=ON
echo "test: running every test"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
