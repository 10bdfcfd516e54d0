#!/usr/bin/env bash
# The game's own options, answered before any window and without a display:
# --help and --version with status 0 (neither is any-answer text), a misused
# option or a refused word file with one line on standard error and status 2,
# and a good word file read before the display is looked for.
#
#   command_line.sh VPQ VERSION
set -euo pipefail
if [[ $# -ne 2 ]]; then
    echo "usage: $0 VPQ VERSION" >&2
    exit 2
fi
readonly vpq=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

printf '\xef\xbb\xbf# three words\r\n図書館\r\n\r\n日本\r\n電車\r\n' >"$scratch/good.txt"
printf '図書館\n# 注釈\n\n一二三四五六七八九\n' >"$scratch/long.txt"
printf '図書館\n\x92\x8d\x88\xd3\n' >"$scratch/sjis.txt"

# expect STATUS STDOUT_PATTERN STDERR_PATTERN ARGS...: one run of the game with
# no display; the patterns are bash globs matched against the whole output.
expect() {
    local status=$1 out_pattern=$2 err_pattern=$3 got=0
    shift 3
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vpq" "$@" \
        >"$scratch/out" 2>"$scratch/err" </dev/null || got=$?
    local out err
    out=$(<"$scratch/out") err=$(<"$scratch/err")
    ((got == status)) || fail "vpq $*: status $got, not $status (stderr: $err)"
    # shellcheck disable=SC2053  # the patterns are globs
    [[ $out == $out_pattern ]] || fail "vpq $*: standard output was \"$out\""
    # shellcheck disable=SC2053
    [[ $err == $err_pattern ]] || fail "vpq $*: standard error was \"$err\""
    [[ $(wc -l <"$scratch/err") -le 1 ]] || fail "vpq $*: more than one line on standard error"
}

expect 0 "VPQ $version" "" --version
expect 0 "Usage: $vpq [[]--words FILE[]] [[]TEXT[]]"*--words\ FILE*--help*--version*"Qt's own options"*README* "" --help
expect 0 "Usage: $vpq "* "" any answer --help
expect 0 "VPQ $version" "" -platform xcb --version
expect 2 "" "$vpq: --words needs a file: --words FILE ($vpq --help tells more)" --words
expect 2 "" "$vpq: --words needs a file: --words FILE ($vpq --help tells more)" --words=
expect 2 "" "$vpq: --words is given twice"* --words "$scratch/good.txt" --words "$scratch/good.txt"
expect 2 "" "$vpq: $scratch/missing.txt: no such file" --words "$scratch/missing.txt"
expect 2 "" "$vpq: $scratch/long.txt:4: \"一二三四五六七八九\" is 9 characters long; a word has at most 8" \
    --words "$scratch/long.txt" x
expect 2 "" "$vpq: $scratch/sjis.txt:2: is not UTF-8 (byte 0x92 at column 1); save the file as UTF-8" \
    "--words=$scratch/sjis.txt"
# A good list is read, and then the display is looked for: the advice names the
# command as it was started.
expect 1 "" "$vpq: no display found (DISPLAY is not set);"*"xvfb-run $vpq" --words "$scratch/good.txt"
expect 1 "" "$vpq: no display found"*"xvfb-run $vpq"
exit "$failed"
