#!/usr/bin/env bash
# Start-up time and peak memory of the program, side by side with the text
# floor (a Qt Widgets program that shows the same window with the index's
# texts drawn in one paint, and nothing else), an empty Qt Widgets window and
# a bare X11 window of the same size at the same place, and where the
# program's start-up spends its time. qt_label is the empty Qt window with one
# line of text: what starting Qt's fonts adds to it. fltk is another
# toolkit's reference: FLTK drawing the index's texts at the same places.
#
# Usage: bench/startup.sh BUILD_DIR [RUNS]
#   BUILD_DIR  a build tree holding wenderal and bench/{text_floor,
#              empty_qt_window,bare_x11_window,startup_stages,startup_probe}
#   RUNS       measured runs of each program (default 15)
# Environment:
#   BENCH_STARTUP_OUT  if set, a file that receives the results as KEY=VALUE
#   BENCH_BASE         a build tree of an earlier commit whose wenderal runs in
#                      the same rounds, as "base"
#
# Every run happens on a private Xvfb screen under openbox (the real-window
# tests' session, as bench/session.sh starts it). What is timed, by bench/startup_probe: from just before the
# program is forked to the first read of the screen that shows the index
# panel's cream (255,251,240) at one pixel of the panel's left margin, chosen
# from the index window's client area before the runs. Qt paints a window
# whole into its backing store and then puts it on screen, so that pixel turns
# cream when the whole first painted window reaches the screen; the text
# floor's panel is cream there too, and the empty windows are cream all over.
# The pixel is read every 100 us plus one round trip to the X server; the mean
# period is reported. Peak memory is VmHWM, read 500 ms after that pixel
# turned cream.
#
# startup_stages is the program's own start-up with the clock read between
# its stages; it runs in the same rounds and gives the breakdown, and counts
# the QWidgets that exist once the index window is painted.
#
# One unmeasured warm-up run of each program comes first, so that every run
# finds its files in the page cache; then the programs alternate, each round
# starting with the next one.
set -u
build=${1:?usage: startup.sh BUILD_DIR [RUNS]}
runs=${2:-15}
build=$(cd "$build" && pwd)
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

bench_programs "$build"
names+=(stages) exe[stages]=$build/bench/startup_stages
probe=$build/bench/startup_probe
bench_session_start "$build" "$probe" "${exe[@]}"

bench_probe_pixel "${exe[catalogue]}"
x11_log "probe pixel $px,$py (index client area ${cw}x$ch at $cx,$cy); $runs runs of each program"

# The stages of one run of startup_stages, in ms, from the probe's LINE and
# the program's output in FILE.
stage_fields() {
    awk -v line="$1" '
        BEGIN { n = split(line, f, " "); for (i = 1; i <= n; i++) { split(f[i], kv, "="); r[kv[1]] = kv[2] } }
        /^stages / { for (i = 2; i <= NF; i++) { split($i, kv, "="); s[kv[1]] = kv[2] } }
        END {
            if (!("painted" in s)) exit 1
            t0 = r["start_abs_ms"]
            printf "before_main=%.2f initialize=%.2f icon=%.2f index_window=%.2f other_windows=%.2f show=%.2f to_paint=%.2f paint_to_screen=%.2f",
                s["main"] - t0, s["initialized"] - s["main"], s["icon_set"] - s["initialized"], s["index_created"] - s["icon_set"],
                s["windows_created"] - s["index_created"], s["shown"] - s["windows_created"],
                s["painted"] - s["shown"], t0 + r["startup_ms"] - s["painted"]
            printf " widgets=%d index_widgets=%d top_levels=%d native=%d\n", s["widgets"], s["index_widgets"], s["top_levels"], s["native"]
        }' "$2"
}

# Runs program NAME once; appends its result line to $X11_TMP/NAME.runs.
measure() {
    local name=$1 line err=$X11_TMP/run.err extra=()
    [[ -n ${args[$name]:-} ]] && extra=("${args[$name]}")
    line=$(QT_QPA_PLATFORM=xcb "$probe" "$px" "$py" FFFBF0 500 -- "${exe[$name]}" "${extra[@]}" 2>"$err") ||
        x11_fail "$name did not start: $(tail -n3 "$err")"
    if [[ $name == stages ]]; then
        line+=" $(stage_fields "$line" "$err")" || x11_fail "startup_stages printed no stages: $(tail -n3 "$err")"
    fi
    cat "$err" >>"$X11_TMP/$name.log"
    printf '%s\n' "$line" >>"$X11_TMP/$name.runs"
}

for name in "${names[@]}"; do measure "$name"; : >"$X11_TMP/$name.runs"; done
for ((round = 0; round < runs; round++)); do
    for ((k = 0; k < ${#names[@]}; k++)); do
        measure "${names[(round + k) % ${#names[@]}]}"
    done
done

declare -A result
for name in "${names[@]}"; do
    for key in startup_ms cpu_ms created_ms mapped_ms hwm_kib poll_us; do
        result[$name.$key]=$(bench_median "$name" "$key")
    done
    read -r "result[$name.min_ms]" "result[$name.max_ms]" < <(bench_spread "$name" startup_ms)
done
stage_keys=(before_main initialize icon index_window other_windows show to_paint paint_to_screen)
for key in "${stage_keys[@]}" widgets index_widgets top_levels native; do result[stages.$key]=$(bench_median stages "$key"); done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
floor_ratio=$(ratio "${result[catalogue.startup_ms]}" "${result[text_floor.startup_ms]}")
startup_ratio=$(ratio "${result[catalogue.startup_ms]}" "${result[empty_qt.startup_ms]}")
floor_empty_ratio=$(ratio "${result[text_floor.startup_ms]}" "${result[empty_qt.startup_ms]}")
bare_ratio=$(ratio "${result[catalogue.startup_ms]}" "${result[bare_x11.startup_ms]}")
label_ratio=$(ratio "${result[catalogue.startup_ms]}" "${result[qt_label.startup_ms]}")
memory_extra=$(awk -v a="${result[catalogue.hwm_kib]}" -v b="${result[empty_qt.hwm_kib]}" 'BEGIN { printf "%.1f", (a - b) / 1024 }')
startup_goal=$(awk -v r="$floor_ratio" -v l="$label_ratio" 'BEGIN { print (r <= 0.9 && l <= 1.0 ? "met" : "missed") }')
floor_goal=$(awk -v r="$floor_ratio" 'BEGIN { print (r <= 0.9 ? "met" : "missed") }')
label_goal=$(awk -v l="$label_ratio" 'BEGIN { print (l <= 1.0 ? "met" : "missed") }')
others=()
if [[ -n ${exe[fltk]:-} ]]; then
    others+=("fltk_ratio=$(ratio "${result[catalogue.startup_ms]}" "${result[fltk.startup_ms]}")")
fi
if [[ -n ${exe[base]:-} ]]; then
    others+=("base_floor_ratio=$(ratio "${result[base.startup_ms]}" "${result[text_floor.startup_ms]}")"
        "base_label_ratio=$(ratio "${result[base.startup_ms]}" "${result[qt_label.startup_ms]}")"
        "base_memory_extra_mib=$(awk -v a="${result[base.hwm_kib]}" -v b="${result[empty_qt.hwm_kib]}" 'BEGIN { printf "%.1f", (a - b) / 1024 }')")
    [[ -n ${exe[fltk]:-} ]] && others+=("base_fltk_ratio=$(ratio "${result[base.startup_ms]}" "${result[fltk.startup_ms]}")")
fi
memory_goal=$(awk -v m="$memory_extra" 'BEGIN { print (m <= 8.9 ? "met" : "missed") }')
widgets_goal=$(awk -v w="${result[stages.widgets]}" 'BEGIN { print (w <= 16 ? "met" : "missed") }')

printf '\nStart-up to the first painted window: median of %d runs (min-max); CPU time used by then; peak memory (VmHWM)\n' "$runs"
printf '%-10s %11s %13s %8s %11s %10s %10s\n' program 'start-up ms' 'min-max ms' 'CPU ms' 'created ms' 'mapped ms' 'VmHWM MiB'
for name in "${names[@]}"; do
    printf '%-10s %11.1f %13s %8.1f %11.1f %10.1f %10s\n' "$name" "${result[$name.startup_ms]}" \
        "$(printf '%.1f-%.1f' "${result[$name.min_ms]}" "${result[$name.max_ms]}")" "${result[$name.cpu_ms]}" \
        "${result[$name.created_ms]}" "${result[$name.mapped_ms]}" "$(bench_mib "${result[$name.hwm_kib]}")"
done
printf '(created: the first window the program made on the X server; mapped: its first window mapped on the screen)\n'
printf 'start-up catalogue / text floor: %s, / Qt window with a label: %s (goal at most 0.9 and 1.0: %s); text floor / empty Qt window: %s\n' \
    "$floor_ratio" "$label_ratio" "$startup_goal" "$floor_empty_ratio"
((${#others[@]})) && printf '%s\n' "${others[@]}"
printf 'start-up catalogue / empty Qt window: %s; / Qt window with a label: %s; / bare X11 window: %s\n' \
    "$startup_ratio" "$label_ratio" "$bare_ratio"
printf 'peak memory catalogue - empty Qt window: %s MiB (goal at most 8.9 MiB: %s)\n' "$memory_extra" "$memory_goal"
printf 'QWidgets once the index window is painted: %s, %s of them the index window'"'"'s; %s top-level, %s with a native window (goal at most 16: %s)\n' \
    "${result[stages.widgets]}" "${result[stages.index_widgets]}" "${result[stages.top_levels]}" "${result[stages.native]}" "$widgets_goal"
printf 'pixel read every %s us on average (catalogue runs)\n' "${result[catalogue.poll_us]}"

printf '\nWhere the start-up goes (startup_stages, median of each stage over %d runs, ms)\n' "$runs"
describe=(
    'fork to main: exec, dynamic linking, static initialisation'
    'Application->Initialize: Qt, its X connection, style, embedded fonts'
    'Application->SetIcon: the window icon made from its pixels'
    'the index window built'
    'the other windows built'
    'Show of the index window until its Show event'
    'Show event to the start of the index window'"'"'s first paint'
    'from there until the pixel is cream on screen (the painting included)'
)
for i in "${!stage_keys[@]}"; do
    printf '  %-70s %8.1f\n' "${describe[i]}" "${result[stages.${stage_keys[i]}]}"
done
printf '  %-70s %8.1f\n' 'its start-up, measured whole' "${result[stages.startup_ms]}"

if [[ -n ${BENCH_STARTUP_OUT:-} ]]; then
    {
        printf 'runs=%s\n' "$runs"
        for k in "${!result[@]}"; do printf '%s=%s\n' "$k" "${result[$k]}"; done
        printf 'floor_ratio=%s\nfloor_empty_ratio=%s\nstartup_ratio=%s\nlabel_ratio=%s\nbare_ratio=%s\nmemory_extra_mib=%s\n' \
            "$floor_ratio" "$floor_empty_ratio" "$startup_ratio" "$label_ratio" "$bare_ratio" "$memory_extra"
        printf 'startup_goal=%s\nfloor_goal=%s\nlabel_goal=%s\nmemory_goal=%s\nwidgets_goal=%s\n' "$startup_goal" \
            "$floor_goal" "$label_goal" "$memory_goal" "$widgets_goal"
        ((${#others[@]})) && printf '%s\n' "${others[@]}"
    } >"$BENCH_STARTUP_OUT"
fi
