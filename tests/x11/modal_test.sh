#!/usr/bin/env bash
# A champion's window is modal: while it is shown the index takes no input, so
# neither another entry, nor "Koniec" (clicked or Alt+K), nor the window
# manager's close of the index does anything.  Closed and opened again, the champion's window
# comes back where the person last put it.  Once it is closed the index works
# again: the entry that was refused opens, and Alt+K ends the program.
#
# usage: modal_test.sh PATH-TO-wenderal
set -u
exe=${1:?usage: modal_test.sh PATH-TO-wenderal}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Panel Top of the entries used (the panel row 7 is shown first) and the
# titles of their windows.
open_top=56 open_title="Halina Wirgalska"
other_top=72 other_title="Janusz Bredowski"
# Where the champion's window is moved: right of the index, clear of it.
moved_x=700 moved_y=420
settle=1.5   # how long something that must not happen is given to happen

x11_session_start
x11_start_index "$exe"
# "Koniec", the second item of the menu bar, measured while nothing covers it.
mapfile -t runs < <(x11_text_runs "$wid")
((${#runs[@]} >= 2)) || x11_fail "the menu bar shows ${#runs[@]} item(s) (${runs[*]:-none}), expected \"Autor\" and \"Koniec\""
read -r kx0 kx1 ky0 ky1 <<<"${runs[1]}"
koniec_x=$(((kx0 + kx1) / 2)) koniec_y=$(((ky0 + ky1) / 2))
# Screen point of the entry label at panel Top Y (x 136), unscrolled.
entry_x=$((cx - 2 + 136 + 10))
entry_y() { echo $((top + $1 - 7 + 6)); }

close_window() {
    x11_key "$1" alt+F4 || x11_fail "could not type Alt+F4 into \"$2\""
    x11_wait_gone "$1" 5 || x11_fail "\"$2\" was still shown 5s after Alt+F4"
}

# Everything is still as it was: the program runs, both windows are shown and
# no other window of the program came up.
unchanged() {
    x11_pid_running "$X11_APP_PID" && x11_is_viewable "$wid" && x11_is_viewable "$d" &&
        (($(xdotool search --onlyvisible --pid "$X11_APP_PID" 2>/dev/null | wc -l) == 2))
}

# What is on screen now, for a failure message.
state() {
    local s=running
    x11_pid_running "$X11_APP_PID" || s="ended"
    x11_is_viewable "$wid" || s+=", index not shown"
    x11_is_viewable "$d" || s+=", \"$open_title\" not shown"
    echo "$s; windows: $(x11_list_windows | paste -sd ';' -)"
}

X11_CASE=open
d=$(x11_open_entry "$open_top" "$open_title") || x11_fail "the entry at Top $open_top did not open \"$open_title\""
read -r ox oy ow oh < <(x11_outer_geometry "$d")
x11_log "\"$open_title\" opened with its frame ${ow}x$oh at $ox,$oy"

# Out of the way of the index, so that clicks on the index reach it.
X11_CASE=move
frame=$(x11_frame_of "$d")
xdotool windowmove "$frame" "$moved_x" "$moved_y"
at_moved_place() { [[ $(x11_outer_geometry "$d") == "$moved_x $moved_y "* ]]; }
x11_poll 5 at_moved_place ||
    x11_fail "could not move \"$open_title\" to $moved_x,$moved_y: its frame is at $(x11_outer_geometry "$d")"
x11_wait_managed "$d" || x11_fail "\"$open_title\" did not settle after the move"

X11_CASE=click-other
x11_click "$entry_x" "$(entry_y "$other_top")" || x11_fail "could not click the index"
x11_holds "$settle" unchanged || x11_fail "a click on the entry at Top $other_top while \"$open_title\" was shown: $(state)"
x11_log "click on another entry: refused"

X11_CASE=click-koniec
x11_click "$koniec_x" "$koniec_y" || x11_fail "could not click \"Koniec\""
x11_holds "$settle" unchanged || x11_fail "a click on \"Koniec\" at $koniec_x,$koniec_y while \"$open_title\" was shown: $(state)"
x11_log "click on \"Koniec\": refused"

X11_CASE=alt-k
# The keyboard focus is put on the index; the modal window may take it back,
# so where it was is logged.
xdotool windowfocus "$wid" 2>/dev/null
x11_log "keyboard focus before Alt+K: $(xdotool getwindowfocus 2>/dev/null) (index $wid, \"$open_title\" $d)"
xdotool key --delay 60 alt+k
x11_holds "$settle" unchanged || x11_fail "Alt+K aimed at the index while \"$open_title\" was shown: $(state)"
x11_log "Alt+K: refused"

X11_CASE=wm-close
wmctrl -i -c "$wid"
x11_holds "$settle" unchanged || x11_fail "the window manager's close of the index while \"$open_title\" was shown: $(state)"
x11_log "window manager's close of the index: refused"

X11_CASE=reopen
close_window "$d" "$open_title"
x11_pid_running "$X11_APP_PID" || x11_fail "the program ended when \"$open_title\" was closed"
d=$(x11_open_entry "$open_top" "$open_title") || x11_fail "the entry at Top $open_top did not open \"$open_title\" again"
read -r rx ry rw rh < <(x11_outer_geometry "$d")
[[ "$rx $ry ${rw}x$rh" == "$moved_x $moved_y ${ow}x$oh" ]] ||
    x11_fail "\"$open_title\" opened again with its frame ${rw}x$rh at $rx,$ry, expected ${ow}x$oh at $moved_x,$moved_y where it was moved"
close_window "$d" "$open_title"
x11_log "opened again where it was moved: ok"

# The click that was refused opens its entry now.
X11_CASE=after
d=$(x11_open_entry "$other_top" "$other_title") || x11_fail "once \"$open_title\" was closed, the entry at Top $other_top did not open \"$other_title\""
close_window "$d" "$other_title"

X11_CASE=quit
x11_quit_with_alt_k
x11_log "ok"
