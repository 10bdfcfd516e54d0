#!/usr/bin/env bash
# What the zip gives a player, checked in the build tree: vpq.exe carries no
# debug information, and README.txt opens in every Notepad with its Japanese:
# UTF-8 with a byte-order mark, every line ended by CR LF.
#
#   tests/wine/player_files.sh OBJDUMP VPQ_EXE README_TXT
set -euo pipefail
if [[ $# -ne 3 ]]; then
    echo "usage: $0 OBJDUMP VPQ_EXE README_TXT" >&2
    exit 2
fi
objdump=$1 exe=$2 readme=$3
failed=0
fail() {
    echo "player_files: $*" >&2
    failed=1
}

sections=$("$objdump" -h "$exe") || fail "$objdump cannot read $exe"
debug=$(grep -oE '\.debug_[a-z_]+' <<<"$sections" | sort -u | tr '\n' ' ') || true
[[ -z $debug ]] || fail "$exe carries debug information: $debug"

[[ $(head -c 3 "$readme" | od -An -tx1 | tr -d ' ') == efbbbf ]] ||
    fail "$readme does not start with the UTF-8 byte-order mark"
iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "$readme is not UTF-8"
lines=$(grep -c '' "$readme" || true)
crlf=$(grep -c $'\r$' "$readme" || true)
returns=$(tr -cd '\r' <"$readme" | wc -c)
((lines > 0 && crlf == lines && returns == lines)) ||
    fail "$readme: of its $lines lines $crlf end in CR LF, and it holds $returns CRs"
[[ $(tail -c 1 "$readme" | od -An -tx1 | tr -d ' ') == 0a ]] || fail "$readme does not end with a line end"
exit "$failed"
