#!/usr/bin/env bash
# The instructions each program runs until its first painted window is on
# screen, counted by callgrind: a figure that does not scatter as times do.
#
# Usage: bench/instructions.sh BUILD_DIR [RUNS]
#   BUILD_DIR  a build tree holding wenderal and the bench programs
#   RUNS       runs of each program, of which the median is taken (default 3)
# Environment:
#   BENCH_BASE               a build tree of an earlier commit whose wenderal is
#                            counted beside this one, as "base"
#   BENCH_INSTRUCTIONS_OUT   if set, a file that receives the results as KEY=VALUE
#
# On a bare Xvfb screen (no window manager: nothing else runs between the
# program's start and its paint). Each program runs under callgrind from its
# exec, dynamic linking included; bench/startup_probe stops it with SIGTERM at
# the first read of the screen that shows the index panel's cream at the
# probe pixel, and callgrind then reports the instructions it counted. The
# program is idle by then, waiting for the X server, so the few that run
# between its paint and the stop hardly count.
set -u
build=${1:?usage: instructions.sh BUILD_DIR [RUNS]}
runs=${2:-3}
build=$(cd "$build" && pwd)
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
X11_WINDOW_MANAGER=none
command -v valgrind >/dev/null || { x11_log "FAIL: valgrind is needed (package valgrind)"; exit 2; }

bench_programs "$build"
probe=$build/bench/startup_probe
bench_session_start "$build" "$probe" "${exe[@]}"
bench_probe_pixel "${exe[catalogue]}"
x11_log "probe pixel $px,$py on a bare screen; $runs runs of each program under callgrind"

for ((round = 0; round < runs; round++)); do
    for name in "${names[@]}"; do
        extra=()
        [[ -n ${args[$name]:-} ]] && extra=("${args[$name]}")
        QT_QPA_PLATFORM=xcb "$probe" "$px" "$py" FFFBF0 0 -- valgrind --tool=callgrind --callgrind-out-file=/dev/null \
            "${exe[$name]}" "${extra[@]}" >/dev/null 2>"$X11_TMP/callgrind.err" ||
            x11_fail "$name did not start under callgrind: $(tail -n3 "$X11_TMP/callgrind.err")"
        count=$(sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$X11_TMP/callgrind.err")
        [[ -n $count ]] || x11_fail "callgrind counted nothing for $name: $(tail -n3 "$X11_TMP/callgrind.err")"
        printf 'instructions=%s\n' "$count" >>"$X11_TMP/$name.runs"
    done
done

printf '\nInstructions to the first painted window (callgrind, bare Xvfb, median of %d runs), millions\n' "$runs"
declare -A result
for name in "${names[@]}"; do
    result[$name]=$(bench_median "$name" instructions)
    printf '  %-10s %8.1f\n' "$name" "$(awk -v n="${result[$name]}" 'BEGIN { print n / 1e6 }')"
done
if [[ -n ${BENCH_INSTRUCTIONS_OUT:-} ]]; then
    for name in "${names[@]}"; do printf '%s.instructions=%s\n' "$name" "${result[$name]}"; done >"$BENCH_INSTRUCTIONS_OUT"
fi
