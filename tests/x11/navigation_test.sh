#!/usr/bin/env bash
# Browsing the catalogue with the mouse: a left click on an entry of the index
# opens the champion's own window in front, titled with the name; Esc leaves
# it open and the window manager's close (Alt+F4) takes it away, back to the
# index.  The last entry is reached by scrolling the index with the wheel.
#
# usage: navigation_test.sh PATH-TO-wenderal
set -u
exe=${1:?usage: navigation_test.sh PATH-TO-wenderal}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# Entries of the index: panel x, panel y (Top) of the label, and the title of
# the window it opens.  The panel row 7 is the first one shown unscrolled.
entries_unscrolled=(
    "136 56 Halina Wirgalska"
    "136 312 Irena Gardelmajer-Ferlińska"
)
last_entry="137 1578 Robert Borak"
panel_last_row=1592   # the panel is 1600 rows high, from row -7 of the scrolled area

# Screen point of the label at panel X, Y given that panel row PANEL_ROW is
# shown at screen row SCREEN_ROW: 10 px into the label, half way down its 13 px.
entry_point() {
    local px=$1 py=$2 panel_row=$3 screen_row=$4
    echo $((cx - 2 + px + 10)) $((screen_row + py - panel_row + 6))
}

# Clicks at X,Y and checks that a window titled TITLE comes up, mapped and in
# front, as the only window besides the index; prints its id.
open_entry() {
    local x=$1 y=$2 title=$3 d count
    x11_activate "$wid" || return 1
    x11_click "$x" "$y" || return 1
    d=$(x11_wait_window "$title" 5) || { echo "a click at $x,$y opened no window titled \"$title\"" >&2; return 1; }
    x11_wait_managed "$d" >&2 || return 1
    x11_poll 3 x11_is_active "$d" || { echo "\"$title\" is not the active window (active: $(x11_active_window))" >&2; return 1; }
    x11_poll 3 x11_is_topmost "$d" || { echo "\"$title\" is not stacked in front (top: $(x11_topmost))" >&2; return 1; }
    count=$(xdotool search --onlyvisible --pid "$X11_APP_PID" 2>/dev/null | wc -l)
    ((count == 2)) || { echo "after opening \"$title\" the program shows $count windows, expected 2" >&2; return 1; }
    printf '%s\n' "$d"
}

# Closes detail window D (titled TITLE) with Alt+F4 and checks that the index
# is left on screen.
close_entry() {
    local d=$1 title=$2
    x11_key "$d" alt+F4 || x11_fail "could not type Alt+F4 into \"$title\""
    x11_wait_gone "$d" 5 || x11_fail "\"$title\" was still shown 5s after Alt+F4"
    x11_pid_running "$X11_APP_PID" || x11_fail "the program ended when \"$title\" was closed"
    x11_is_viewable "$wid" || x11_fail "the index window is not shown after \"$title\" was closed"
}

x11_session_start
x11_start_index "$exe"
x11_log "the panel is shown from screen row $top"

first=1
for e in "${entries_unscrolled[@]}"; do
    read -r px py title <<<"$e"
    X11_CASE=$title
    read -r x y < <(entry_point "$px" "$py" 7 "$top")
    d=$(open_entry "$x" "$y" "$title") || x11_fail "entry at Top $py: see above"
    if ((first)); then
        x11_key "$d" Escape || x11_fail "could not type Esc into \"$title\""
        x11_holds 1.5 x11_is_viewable "$d" || x11_fail "Esc closed \"$title\""
        first=0
    fi
    close_entry "$d" "$title"
    x11_log "$title: ok"
done

read -r px py title <<<"$last_entry"
X11_CASE="$title"
x11_activate "$wid" || x11_fail "could not activate the index window"
# The wheel, a few notches at a time, until the panel's last row is on screen
# with the scrolled area's end right under it.
x11_scroll_index_to_end 100 || x11_fail "100 notches of the wheel did not scroll to the panel's end (cream down to screen row ${bottom:-?}, client area ends at $((cy + ch - 1)))"
x11_log "scrolled to the end in about $notches notches: the panel ends at screen row $bottom"
read -r x y < <(entry_point "$px" "$py" "$panel_last_row" "$bottom")
d=$(open_entry "$x" "$y" "$title") || x11_fail "the last entry, at Top $py: see above"
close_entry "$d" "$title"
x11_log "$title: ok"

X11_CASE=quit
x11_quit_with_alt_k
x11_log "ok"
