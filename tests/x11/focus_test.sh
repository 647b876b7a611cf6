#!/usr/bin/env bash
# Without a window manager nobody hands the keyboard back when a modal window
# closes: the program must give it to the index itself.  A champion's window
# and the author window are opened and closed by a close request (what a
# window manager's close box sends); after each, the keyboard reaches the
# index: Alt+A opens the author window, then Alt+K ends the program.  The
# pointer is kept off the index, so that keys cannot reach it by the pointer.
#
# usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request
set -u
exe=${1:?usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request}
X11_CLOSE_REQUEST=${2:?usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

X11_WINDOW_MANAGER=none
x11_session_start
x11_start_index "$exe"
away() { xdotool mousemove 1270 1010; }

# Closes WID (titled TITLE) by a close request and checks where the keyboard went.
close_modal() {
    x11_close_request "$1" || x11_fail "could not send a close request to \"$2\""
    x11_wait_gone "$1" 5 || x11_fail "\"$2\" was still shown 5s after a close request"
    away
    focus_is_index() { [[ $(x11_focus_window) == "$((wid))" ]]; }
    x11_poll 2 focus_is_index ||
        x11_log "after \"$2\" closed the keyboard focus is on $(x11_focus_window), not the index ($((wid)))"
}

X11_CASE=detail
xdotool mousemove $((cx - 2 + 136 + 10)) $((top + 56 - 7 + 6)) && sleep 0.15 && xdotool click 1
d=$(x11_wait_window "Halina Wirgalska" 5) || x11_fail "a click on the entry at Top 56 did not open \"Halina Wirgalska\""
x11_wait_mapped "$d" || x11_fail "\"Halina Wirgalska\" was not mapped"
close_modal "$d" "Halina Wirgalska"

X11_CASE=author
xdotool key --delay 60 alt+a
d=$(x11_wait_window "Autor programu" 5) ||
    x11_fail "once \"Halina Wirgalska\" was closed, Alt+A did not reach the index (keyboard focus: $(x11_focus_window))"
x11_wait_mapped "$d" || x11_fail "\"Autor programu\" was not mapped"
close_modal "$d" "Autor programu"

X11_CASE=quit
xdotool key --delay 60 alt+k
x11_wait_exit "$X11_APP_PID" 5 ||
    x11_fail "once \"Autor programu\" was closed, Alt+K did not end the program (keyboard focus: $(x11_focus_window))"
((X11_EXIT_STATUS == 0)) || x11_fail "the program exited with status $X11_EXIT_STATUS after Alt+K, expected 0"
x11_log "ok"
