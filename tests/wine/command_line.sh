#!/usr/bin/env bash
# vpq.exe's own options under Wine: it has no console, so --help, --version, a
# misused option and a refused word file each show a message box (caption VPQ),
# which read_message_box.exe reads and closes; then the status is the one a
# terminal's game gives: 0 for --help and --version, 2 for the others. The word
# files' names reach the game whole through the wide command line (a Japanese
# name among them), and a word of decomposed kana counts its characters in NFC.
#
#   command_line.sh RUN_WINE READ_MESSAGE_BOX VPQ_EXE VERSION   (on a desktop)
set -euo pipefail
if [[ $# -ne 4 ]]; then
    echo "usage: $0 RUN_WINE READ_MESSAGE_BOX VPQ_EXE VERSION" >&2
    exit 2
fi
readonly run_wine=$1 reader=$2 version=$4
export LC_ALL=C.UTF-8  # Wine hands the arguments on by the locale's character set
# Windows names on Wine's drive Z:, which is /.
windows_name() { printf 'Z:%s' "${1//\//\\}"; }
vpq=$(windows_name "$3")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# Eight kana, each with a combining sound mark: sixteen code points, eight
# characters in NFC. The next line's word is nine.
sound_mark=$'\xe3\x82\x99'
printf '%s\r\n一二三四五六七八九\r\n' \
    "か${sound_mark}き${sound_mark}く${sound_mark}け${sound_mark}こ${sound_mark}さ${sound_mark}し${sound_mark}す${sound_mark}" \
    >"$scratch/単語.txt"
printf '図書館\n\x92\x8d\x88\xd3\n' >"$scratch/sjis.txt"
long=$(windows_name "$scratch/単語.txt") sjis=$(windows_name "$scratch/sjis.txt")
missing=$(windows_name "$scratch/missing.txt")
# A name as it stands in a glob: its backslashes are no escapes.
literal() { printf '%s' "${1//\\/\\\\}"; }

# expect STATUS TEXT_PATTERN ARGS...: vpq.exe's one box, its text matched as a
# bash glob, and its status once OK is pressed.
expect() {
    local status=$1 pattern=$2 got=0 caption text
    shift 2
    "$run_wine" "$reader" "$vpq" "$@" >"$scratch/out" 2>"$scratch/err" || got=$?
    caption=$(head -n 1 "$scratch/out" | tr -d '\r')
    text=$(tail -n +2 "$scratch/out" | tr -d '\r')
    [[ $caption == VPQ ]] || fail "vpq.exe $*: no box captioned VPQ (it said: $(<"$scratch/out"))"
    # shellcheck disable=SC2053  # the patterns are globs
    [[ $text == $pattern ]] || fail "vpq.exe $*: the box said \"$text\""
    ((got == status)) || fail "vpq.exe $*: status $got, not $status"
}

expect 0 "VPQ $version" --version
expect 0 "Usage: vpq.exe [[]--words FILE[]] [[]TEXT[]]"*--words\ FILE*--help*--version*README.txt* --help
expect 0 "Usage: vpq.exe "* x --help
expect 2 "--words needs a file: --words FILE (vpq.exe --help tells more)" --words
expect 2 "$(literal "$missing"): no such file" --words "$missing"
expect 2 "$(literal "$long"):2: \"一二三四五六七八九\" is 9 characters long; a word has at most 8" --words "$long" x
expect 2 "$(literal "$sjis"):2: is not UTF-8 (byte 0x92 at column 1); save the file as UTF-8" "--words=$sjis"
exit "$failed"
