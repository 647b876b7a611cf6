# shellcheck shell=bash
#
# The session the benchmark scripts under X share: the real-window tests'
# private Xvfb screen under openbox (tests/x11/session.sh, whose helpers it
# brings), stopped and removed when the script exits; what a failure leaves
# (a screenshot, the program's output) kept in the build tree; the index
# window's probe pixel; and the medians of the runs. Source it from a bench
# script, then call bench_session_start.

X11_TEST_NAME=${X11_TEST_NAME:-$(basename "${BASH_SOURCE[1]:-bench}" .sh)}
# shellcheck source=SCRIPTDIR/../tests/x11/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/x11/session.sh"

# Starts the session for build tree BUILD_DIR once every PROGRAM... is there.
bench_session_start() {
    local build=$1 program
    shift
    for program in "$@"; do
        [[ -x $program ]] || { x11_log "FAIL: $program is missing: build the bench targets first"; exit 2; }
    done
    export WENDERAL_X11_ARTIFACTS=${WENDERAL_X11_ARTIFACTS:-$build/bench/artifacts}
    # Every program runs without a session bus and with none started for it:
    # Qt's accessibility would otherwise have D-Bus autolaunch one for each
    # reference program (the catalogue asks for none by itself).
    export DBUS_SESSION_BUS_ADDRESS=disabled:
    x11_session_start
}

# The programs whose start-ups are compared, for build tree BUILD_DIR: their
# names in names, in the order they run, their executables in exe and the
# arguments of those that take one in args. FLTK's reference joins them where
# it was built, and with BENCH_BASE (a build tree of an earlier commit) its
# program, as "base".
bench_programs() {
    local build=$1
    names=(catalogue text_floor empty_qt qt_label bare_x11)
    declare -gA exe=(
        [catalogue]=$build/wenderal
        [text_floor]=$build/bench/text_floor
        [empty_qt]=$build/bench/empty_qt_window
        [qt_label]=$build/bench/empty_qt_window
        [bare_x11]=$build/bench/bare_x11_window
    )
    declare -gA args=([qt_label]=--label)
    if [[ -x $build/bench/fltk_index ]]; then names+=(fltk) exe[fltk]=$build/bench/fltk_index; fi
    if [[ -n ${BENCH_BASE:-} ]]; then names+=(base) exe[base]=$(cd "$BENCH_BASE" && pwd)/wenderal; fi
}

# Starts the program PROGRAM once and sets px py to the probe pixel: in the
# index window's client area, 6 px from its left edge (the panel's margin,
# left of every text) and half-way down, where the panel is cream.
bench_probe_pixel() {
    local seen
    x11_start_index "$1"
    px=$((cx + 6)) py=$((cy + ch / 2))
    seen=$(x11_pixel "$px" "$py")
    [[ $seen == "$X11_INDEX_CREAM" ]] || x11_fail "the probe pixel $px,$py is not cream: $seen"
    x11_app_stop
}

# The values of field KEY over the runs kept in $X11_TMP/NAME.runs (a line of
# KEY=VALUE fields a run), in order; their median; their smallest and largest.
bench_values() { tr ' ' '\n' <"$X11_TMP/$1.runs" | sed -n "s/^$2=//p" | sort -g; }
bench_median() {
    bench_values "$1" "$2" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
bench_spread() { bench_values "$1" "$2" | sed -n '1p;$p' | paste -sd ' ' -; }

# KiB as MiB, to a tenth.
bench_mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
