#!/usr/bin/env bash
# What the program's start-up spends its CPU time on: several start-ups of
# startup_stages (the program's start-up, call for call) under perf, each up
# to its first painted window on a private Xvfb screen under openbox. Each CPU
# sample falls in a stage by its time (perf and the program read the same
# clock, CLOCK_MONOTONIC), and in a kind of work by its call stack.
#
# Usage: bench/profile_startup.sh BUILD_DIR [RUNS] [FREQUENCY]
#   RUNS       start-ups profiled (default 10)
#   FREQUENCY  samples per second of CPU time (default 4000)
#
# perf's sampling and DWARF unwinding slow each start-up down about twofold
# but leave the shares of CPU time about as they are; the shares are of the
# main thread's samples. The stages' own lengths are startup.sh's to give.
set -u
build=${1:?usage: profile_startup.sh BUILD_DIR [RUNS] [FREQUENCY]}
runs=${2:-10}
frequency=${3:-4000}
build=$(cd "$build" && pwd)
# shellcheck source=SCRIPTDIR/session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
command -v perf >/dev/null || { x11_log "FAIL: perf is missing (package linux-perf)"; exit 2; }
program=$build/bench/startup_stages
probe=$build/bench/startup_probe
bench_session_start "$build" "$program" "$probe" "$build/wenderal"
# The probe pixel, as in startup.sh; every start-up is stopped once the
# index panel is on screen.
bench_probe_pixel "$build/wenderal"

for ((i = 0; i < runs; i++)); do
    line=$(QT_QPA_PLATFORM=xcb "$probe" "$px" "$py" FFFBF0 100 -- \
        perf record -q -k CLOCK_MONOTONIC -F "$frequency" --call-graph dwarf,16384 -o "$X11_TMP/perf.data" \
        -- "$program" 2>"$X11_TMP/run.err") || x11_fail "a profiled start-up failed: $(tail -n3 "$X11_TMP/run.err")"
    stages=$(grep -m1 '^stages ' "$X11_TMP/run.err") || x11_fail "startup_stages printed no stages"
    # The run ends when its window is on screen.
    end=$(awk -v line="$line" 'BEGIN { n = split(line, f, " "); for (i = 1; i <= n; i++) { split(f[i], kv, "="); r[kv[1]] = kv[2] }
                                       printf "%.3f", r["start_abs_ms"] + r["startup_ms"] }')
    printf 'RUN %s end=%s\n\n' "${stages#stages }" "$end"
    perf script -i "$X11_TMP/perf.data" --comm startup_stages -F time,ip,sym 2>/dev/null
done >"$X11_TMP/samples.txt"

awk -v runs="$runs" '
    function stage_of(t) {
        if (t < b["main"]) return "1 fork to main: loading, linking, static initialisation"
        if (t < b["initialized"]) return "2 Application->Initialize"
        if (t < b["icon_set"]) return "3 Application->SetIcon"
        if (t < b["index_created"]) return "4 the index window built"
        if (t < b["windows_created"]) return "5 the other windows built"
        if (t < b["painted"]) return "6 Show until the first paint"
        if (t < b["end"]) return "7 the first paint until on screen"
        return ""
    }
    function work(s) {
        if (s ~ /LayOutLabel|LayOutText/ && s ~ /hb_|shapeText/) return "label texts measured: shaping (HarfBuzz)"
        if (s ~ /LayOutLabel|LayOutText/) return "label texts measured: font engines, layout"
        if (s ~ /Fc[A-Z][A-Za-z]+|XML_Parse/) return "fontconfig: configuration and font list"
        if (s ~ /addApplicationFont|registerFont/) return "embedded fonts registered"
        if (s ~ /QStyleFactory|QApplication::setStyle/) return "style made"
        if (s ~ /QApplication::QApplication|QGuiApplicationPrivate::init|createPlatformIntegration/) return "Qt started: platform plugin, X connection"
        if (s ~ /QImageReader|QPixmap::loadFromData|QIcon/) return "images read, their plugins loaded"
        if (s ~ /FormView::|TForm::TForm|TForm::Set/) return "window frames: scroll area, layout, menu bar, flags"
        if (s ~ /SetFont|SetParentFont|SetColor|SetParentColor|ApplyLook|setFont|setPalette/) return "fonts and colours of elements"
        if (s ~ /ElementView::ElementView|QWidget::QWidget|SetParent|setParent|ApplyBounds|setGeometry|SetBounds/) return "element widgets made and placed"
        if (s ~ /paintEvent|QPainter|drawText|QWidget::render|QWidgetRepaintManager/) return "painting"
        if (s ~ /show_helper|showChildren|ensurePolished|QWidget::create|QWidget::setVisible/) return "widgets polished, native window made"
        if (s ~ /_GLOBAL__sub_I|call_init|_dl_init/) return "static initialisation"
        if (s ~ /_dl_|dl_main/) return "dynamic loading and linking"
        if (s ~ /xcb_|QXcb/) return "X11 (xcb)"
        if (s ~ /exc_page_fault/) return "page faults"
        if (s ~ /malloc|free|operator new|operator delete/) return "memory allocation"
        return "other"
    }
    function flush() {
        if (stack != "" && t > 0) {
            st = stage_of(t)
            if (st != "") { count[st]++; part[st SUBSEP work(stack)]++; total++ }
        }
        stack = ""; t = 0
    }
    /^RUN / { flush(); delete b; for (i = 2; i <= NF; i++) { split($i, kv, "="); b[kv[1]] = kv[2] }; next }
    /^$/ { flush(); next }
    /^ *[0-9]+\.[0-9]+: *$/ { t = $1; sub(/:/, "", t); t = t * 1000; next }
    { sub(/^[ \t]*[0-9a-f]+ /, ""); stack = stack "\n" $0 }
    END {
        flush()
        printf "total\t%d\n", total
        for (k in count) printf "stage\t%s\t%d\n", k, count[k]
        for (k in part) { split(k, sk, SUBSEP); printf "part\t%s\t%d\t%s\n", sk[1], part[k], sk[2] }
    }' "$X11_TMP/samples.txt" >"$X11_TMP/tally.txt"

total=$(sed -n 's/^total\t//p' "$X11_TMP/tally.txt")
printf 'CPU samples of the main thread over %d start-ups: %d, by stage (share of all) and by work (share of the stage)\n' "$runs" "$total"
grep '^stage	' "$X11_TMP/tally.txt" | sort -t '	' -k2,2 | while IFS='	' read -r _ stage n; do
    printf '%-62s %6d %6.1f%%\n' "${stage#? }" "$n" "$(awk -v a="$n" -v b="$total" 'BEGIN { print 100 * a / b }')"
    grep "^part	$stage	" "$X11_TMP/tally.txt" | sort -t '	' -k3,3nr | head -n 6 |
        awk -F '\t' -v n="$n" '{ printf "    %-58s %6d %6.1f%%\n", $4, $3, 100 * $3 / n }'
done
