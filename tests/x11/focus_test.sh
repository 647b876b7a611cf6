#!/usr/bin/env bash
# The keyboard around a modal show, where nobody but the program hands it on:
# without a window manager.  A champion's window is opened by a click on its
# entry; CASE is how it ends:
#   close-request  a close request (what a window manager's close box sends)
#                  closes it, and so the author window (Alt+A) after it; after
#                  each the keyboard is back on the index, which had it before
#   focus-stolen   another client moves the keyboard focus to the blocked
#                  index (xdotool windowfocus): the index hands it to the
#                  shown window, which Alt+F4 then closes
#   unmapped       another client unmaps the shown window (xdotool
#                  windowunmap): its modal show ends as a close would, and the
#                  index takes clicks and keys again
#   unmapped-MANAGER  the same under a window manager (openbox, metacity,
#                  icewm, fluxbox), which then drops the window
# Each case ends with Alt+K, typed where the keyboard is, ending the program.
# The pointer is kept off the index, so that keys cannot reach it by the
# pointer.
#
# usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request CASE
set -u
exe=${1:?usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request CASE}
X11_CLOSE_REQUEST=${2:?usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request CASE}
case=${3:?usage: focus_test.sh PATH-TO-wenderal PATH-TO-x11_close_request CASE}
X11_TEST_NAME=focus_test.$case
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

X11_WINDOW_MANAGER=none
[[ $case == unmapped-* ]] && X11_WINDOW_MANAGER=${case#unmapped-}
x11_session_start
x11_start_index "$exe"
away() { xdotool mousemove 1270 1010; }
keys() { xdotool key --delay 60 "$@"; }
focus_is() { [[ $(x11_focus_window) == "$(($1))" ]]; }

# Clicks the entry at panel Top Y, and prints the window titled TITLE that it
# opens once it is mapped.
open_entry() {
    local d
    xdotool mousemove $((cx - 2 + 136 + 10)) $((top + $1 - 7 + 6)) && sleep 0.15 && xdotool click 1
    d=$(x11_wait_window "$2" 5) || x11_fail "a click on the entry at Top $1 did not open \"$2\""
    x11_wait_mapped "$d" || x11_fail "\"$2\" was not mapped"
    away
    printf '%s\n' "$d"
}

# After WINDOW (titled TITLE) went, the keyboard is back on the index.
keyboard_back() {
    x11_poll 3 focus_is "$wid" ||
        x11_fail "after \"$2\" went, the keyboard focus is on $(x11_focus_window), not on the index ($((wid)))"
}

X11_CASE=open
d=$(open_entry 56 "Halina Wirgalska") || exit 1
focus_is "$d" || x11_poll 3 focus_is "$d" || x11_fail "the shown window does not have the keyboard: $(x11_focus_window)"

case $case in
close-request)
    x11_close_request "$d" || x11_fail "could not send a close request to \"Halina Wirgalska\""
    x11_wait_gone "$d" 5 || x11_fail "\"Halina Wirgalska\" was still shown 5s after a close request"
    keyboard_back "$d" "Halina Wirgalska"
    X11_CASE=author
    keys alt+a
    d=$(x11_wait_window "Autor programu" 5) ||
        x11_fail "once \"Halina Wirgalska\" was closed, Alt+A did not reach the index (keyboard focus: $(x11_focus_window))"
    x11_wait_mapped "$d" || x11_fail "\"Autor programu\" was not mapped"
    x11_close_request "$d" || x11_fail "could not send a close request to \"Autor programu\""
    x11_wait_gone "$d" 5 || x11_fail "\"Autor programu\" was still shown 5s after a close request"
    keyboard_back "$d" "Autor programu"
    ;;
focus-stolen)
    xdotool windowfocus --sync "$wid" 2>/dev/null
    x11_poll 3 focus_is "$d" ||
        x11_fail "the keyboard focus given to the blocked index stayed on $(x11_focus_window), not on the shown window ($((d)))"
    keys alt+F4
    x11_wait_gone "$d" 5 || x11_fail "Alt+F4 did not close \"Halina Wirgalska\" (keyboard focus: $(x11_focus_window))"
    keyboard_back "$d" "Halina Wirgalska"
    ;;
unmapped*)
    xdotool windowunmap "$d"
    x11_wait_gone "$d" 5 || x11_fail "\"Halina Wirgalska\" was still mapped 5s after it was unmapped"
    # The index takes clicks again: the entry below opens its window.
    X11_CASE=click
    o=$(open_entry 72 "Janusz Bredowski") || exit 1
    x11_close_request "$o" || x11_fail "could not send a close request to \"Janusz Bredowski\""
    x11_wait_gone "$o" 5 || x11_fail "\"Janusz Bredowski\" was still shown 5s after a close request"
    keyboard_back "$o" "Janusz Bredowski"
    ;;
*) x11_log "unknown case $case"; exit 2 ;;
esac

X11_CASE=quit
keys alt+k
x11_wait_exit "$X11_APP_PID" 5 || x11_fail "Alt+K did not end the program (keyboard focus: $(x11_focus_window))"
((X11_EXIT_STATUS == 0)) || x11_fail "the program exited with status $X11_EXIT_STATUS after Alt+K, expected 0"
x11_log "ok"
