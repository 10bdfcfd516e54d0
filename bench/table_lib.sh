# shellcheck shell=bash
# The tables' cells, shared by bench.sh and what it sources. A figure that a
# failed step did not measure is empty, and shows as "—"; a target it decides
# is "not measured".

# value FILE KEY: the last run's figure of that key, empty when there is none.
value() { awk -v k="$2" '$1 == k { v = $2 } END { print v }' "$1" 2>/dev/null || true; }
# num VALUE: two decimals, or "—".
num() { awk -v v="$1" 'BEGIN { if (v == "") print "—"; else printf "%.2f", v }'; }
# ratio A B: A ÷ B to two decimals, or "—" when either is missing or B is not above 0.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b <= 0) print "—"; else printf "%.2f", a / b }'; }
# passes VALUE OP BOUND (OP one of <= < >=): "ok", "MISSED" or "not measured".
passes() {
    awk -v v="$1" -v op="$2" -v b="$3" 'BEGIN {
        if (v == "" || v == "—") { print "not measured"; exit }
        v += 0
        ok = op == "<=" ? v <= b : op == "<" ? v < b : op == ">=" ? v >= b : 0
        print ok ? "ok" : "MISSED"
    }'
}
# row CELL...: one row of a Markdown table.
row() {
    local cell line='|'
    for cell in "$@"; do line+=" $cell |"; done
    echo "$line"
}
# rule N: the line under a header of N columns.
rule() {
    local i cells=()
    for ((i = 0; i < $1; i++)); do cells+=(---); done
    row "${cells[@]}"
}

# The CPU columns of desktop_cost.sh, with their headers' names.
readonly cost_column_keys=(own xserver wm compositor panel rest)
# excess FILE A B [WHAT]: where A's whole CPU goes beyond B's, the two columns that
# grew most, in ms per 60 ms: "X server +0.52, its own +0.21 ms a frame" (WHAT
# names B: "over the floor program").
excess() {
    local key lines=()
    for key in "${cost_column_keys[@]}" wineserver wine; do
        lines+=("$key $(value "$1" "$2_$key") $(value "$1" "$3_$key")")
    done
    printf '%s\n' "${lines[@]}" | awk -v what="${4:-}" '
        BEGIN {
            name["own"] = "its own"; name["xserver"] = "X server"; name["wm"] = "window manager"
            name["compositor"] = "compositor"; name["panel"] = "panel"; name["rest"] = "rest of the session"
            name["wineserver"] = "wineserver"; name["wine"] = "Wine'"'"'s other processes"
        }
        NF == 3 { d[$1] = $2 - $3 }
        END {
            for (k = 0; k < 2; ++k) {
                best = ""
                for (c in d) if (!(c in used) && d[c] > 0 && (best == "" || d[c] > d[best])) best = c
                if (best == "") break
                used[best] = 1
                out = out (out == "" ? "" : ", ") sprintf("%s +%.2f", name[best], d[best])
            }
            if (out != "") printf "%s ms a frame%s", out, (what == "" ? "" : " " what)
        }'
}
# judged VERDICT REASON: the verdict, with the measured reason when it is a miss.
judged() {
    if [[ $1 == MISSED && -n $2 ]]; then echo "MISSED: $2"; else echo "$1"; fi
}
# load_beside FILE PREFIX: what else kept the run's cores busy, for a frame period
# that missed: "the cores ran 1.20 ms a frame of other work beside the session's 2.16".
load_beside() {
    local other whole
    other=$(value "$1" "$2_cores_other") whole=$(value "$1" "$2_whole")
    [[ -n $other ]] || return 0
    echo "the cores ran $(num "$other") ms a frame of other work (the driver's tools, other programs)" \
        "beside the session's $(num "$whole")"
}
