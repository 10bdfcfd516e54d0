#!/usr/bin/env bash
# requests_per_frame.sh TRACE [LAST]: the X requests a program sent, and the
# events it was sent, per frame, by type, from an xtrace log. A frame is an
# outline of the window that got the most outlines (the strip, the floor
# program's window); what came before its first outline (start-up) does not
# count, nor, with LAST, anything before the last LAST frames.
# Prints "frames N", then "request NAME PER_FRAME" and "event NAME PER_FRAME"
# lines, most frequent first.
set -euo pipefail
awk -v last="${2:-0}" '
    function kind(line,    s) {
        if (!match(line, /([A-Za-z0-9]+-)?Request\([0-9,]+\): [A-Za-z]+/)) return ""
        s = substr(line, RSTART, RLENGTH)
        sub(/Request\([0-9,]+\): /, "", s)
        return s
    }
    function target(line,    s) {
        if (!match(line, /destination window=0x[0-9a-f]+/)) return ""
        s = substr(line, RSTART, RLENGTH); sub(/.*=/, "", s); return s
    }
    FNR == NR {
        if (index($0, "SHAPE-Request(129,1): Rectangles")) outlines[target($0)]++
        next
    }
    FNR == 1 {
        for (w in outlines) if (outlines[w] > most) { most = outlines[w]; strip = w }
        skip = (last > 0 && most > last) ? most - last : 0
    }
    !started {
        if (index($0, "SHAPE-Request(129,1): Rectangles") && target($0) == strip && seen++ >= skip) started = 1
        else next
    }
    index($0, ":<:") {
        if (index($0, "SHAPE-Request(129,1): Rectangles") && target($0) == strip) frames++
        k = kind($0); if (k != "") requests[k]++
        next
    }
    index($0, ":>:") && match($0, /Event [A-Za-z]+/) { events[substr($0, RSTART + 6, RLENGTH - 6)]++ }
    END {
        print "frames", frames + 0
        for (k in requests) printf "request %s %.2f\n", k, requests[k] / frames
        for (k in events) printf "event %s %.2f\n", k, events[k] / frames
    }' "$1" "$1" | sort -k1,1 -k3,3gr
