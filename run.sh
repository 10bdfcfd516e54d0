#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on the current display.
# Any argument text starts the any-answer mode (every Enter counts as right).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
source scripts/input_method_hint.sh

vpq_install_packages
vpq_build build/release -DCMAKE_BUILD_TYPE=Release -DVPQ_TESTS=OFF
[[ $# -gt 0 ]] || vpq_input_method_hint  # any-answer mode needs no input method
echo "run: starting VPQ"
exec build/release/app/vpq "$@"
