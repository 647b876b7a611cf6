#!/usr/bin/env bash
# Under a limit on the program's virtual memory (ulimit -v KIB) it either runs
# (its index window comes up, Alt+K ends it with status 0, and it has used at
# most one of Qt's pooled threads) or says in one line that it cannot, with
# exit status 1: within 5 s either way, never a window that answers nothing
# or a process that never ends; a refusal says that memory is short.  With
# KIB "unlimited" it must run.
#
# usage: memory_limit_test.sh PATH-TO-wenderal KIB
set -u
exe=${1:?usage: memory_limit_test.sh PATH-TO-wenderal KIB}
limit=${2:?usage: memory_limit_test.sh PATH-TO-wenderal KIB}
X11_TEST_NAME=memory_limit_test.$limit
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
# AddressSanitizer reserves terabytes of address space, which no such limit allows.
if grep -qa __asan_init "$exe"; then
    x11_log "skipped: the program is built with AddressSanitizer"
    exit 77
fi

x11_session_start
x11_app_start bash -c 'ulimit -v "$1" && exec "$2"' limit "$limit" "$exe"

# What the program's threads are called, one line each, sorted.
threads() { cat "/proc/$X11_APP_PID/task/"*/comm 2>/dev/null | sort | uniq -c | paste -sd ',' -; }
came_up_or_ended() { x11_pid_exited "$X11_APP_PID" || [[ -n $(x11_find_app_visible) ]]; }
x11_poll 5 came_up_or_ended || x11_fail "after 5s neither a window nor an end (threads: $(threads))"

if x11_pid_exited "$X11_APP_PID"; then
    x11_wait_exit "$X11_APP_PID" 1
    [[ $limit == unlimited ]] && x11_fail "without a limit the program ended with status $X11_EXIT_STATUS"
    lines=$(awk 'END { print NR }' "$X11_APP_ERR")
    ((X11_EXIT_STATUS == 1 && lines == 1)) ||
        x11_fail "ended with status $X11_EXIT_STATUS and $lines lines on stderr, expected 1 and one line"
    grep -q 'memory' "$X11_APP_ERR" || x11_fail "refused without saying that memory is short: $(cat "$X11_APP_ERR")"
    x11_log "ok: refused in one line: $(cat "$X11_APP_ERR")"
    exit 0
fi
wid=$(x11_wait_app_window 1)
x11_wait_managed "$wid" || x11_fail "the window manager did not settle the index window"
# Painted: the cream panel is on screen.
read -r cx _ < <(x11_client_geometry "$wid")
x11_poll 3 x11_colour_run "$wid" $((cx + 6)) "$X11_INDEX_CREAM" >/dev/null || x11_fail "the index was not painted"
pooled=$(cat "/proc/$X11_APP_PID/task/"*/comm 2>/dev/null | grep -c 'Thread (pooled)')
((pooled <= 1)) || x11_fail "the program started $pooled pooled threads (threads: $(threads))"
x11_quit_with_alt_k
[[ -s $X11_APP_ERR ]] && x11_fail "the program wrote to stderr"
x11_log "ok: ran under the limit"
