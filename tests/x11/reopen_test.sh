#!/usr/bin/env bash
# A closed window is hidden, not destroyed: its X window stays while it is
# closed, and the same X window comes back at every show, at the place the
# person moved it to.  CASE is detail (a champion's window, opened from its
# entry) or author (the author window, opened with Alt+A).
#
# usage: reopen_test.sh PATH-TO-wenderal CASE
set -u
exe=${1:?usage: reopen_test.sh PATH-TO-wenderal CASE}
case=${2:?usage: reopen_test.sh PATH-TO-wenderal CASE}
X11_TEST_NAME=reopen_test.$case
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

moved_x=700 moved_y=420
case $case in
    detail) title="Halina Wirgalska" ;;
    author) title="Autor programu" ;;
    *) x11_log "unknown case $case"; exit 2 ;;
esac

x11_session_start
x11_start_index "$exe"

# Shows the window and prints its X window id.
open_window() {
    local d
    if [[ $case == detail ]]; then
        x11_activate "$wid" && x11_click $((cx - 2 + 136 + 10)) $((top + 56 - 7 + 6)) || return 1
    else
        x11_key "$wid" alt+a || return 1
    fi
    d=$(x11_wait_window "$title" 5) || return 1
    x11_wait_managed "$d" >&2 || return 1
    printf '%s\n' "$d"
}

X11_CASE=first
first=$(open_window) || x11_fail "\"$title\" did not open"
frame=$(x11_frame_of "$first")
xdotool windowmove "$frame" "$moved_x" "$moved_y"
at_moved_place() { [[ $(x11_outer_geometry "$first") == "$moved_x $moved_y "* ]]; }
x11_poll 5 at_moved_place || x11_fail "could not move \"$title\": its frame is at $(x11_outer_geometry "$first")"
x11_wait_managed "$first" || x11_fail "\"$title\" did not settle after the move"
x11_log "\"$title\" is X window $first, moved to $moved_x,$moved_y"

for show in 2 3; do
    X11_CASE=show$show
    x11_close_window "$first" "$title"
    x11_window_exists "$first" || x11_fail "closing \"$title\" destroyed its X window $first"
    d=$(open_window) || x11_fail "\"$title\" did not open for show $show"
    all=$(xdotool search --name "^$(x11_regex_quote "$title")\$" 2>/dev/null | paste -sd ' ' -)
    [[ $d == "$first" && $all == "$first" ]] ||
        x11_fail "show $show of \"$title\" is X window $d (windows of that title: $all), expected $first again"
    at_moved_place || x11_fail "show $show of \"$title\" has its frame at $(x11_outer_geometry "$d"), expected it at $moved_x,$moved_y"
done
x11_close_window "$first" "$title"

X11_CASE=quit
x11_quit_with_alt_k
x11_log "ok"
