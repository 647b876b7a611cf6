#!/usr/bin/env bash
# The index window as a person first sees it: its caption, and where and how
# large its outer frame (title bar and borders included) appears on screen.
# THEME picks the window manager's decoration, whose size the program must
# allow for: the outer frame is the same whatever the theme.
set -u
exe=${1:?usage: index_window_test.sh PATH-TO-wenderal [THEME]}
X11_OPENBOX_THEME=${2:-${X11_OPENBOX_THEME:-}}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

title='POLSCY WENDERAL OLIMPIJSCY'
expected_pos=192,3
expected_size=451x560

x11_session_start
x11_app_start "$exe"
# Found by its process, not its title, so that a wrong title is reported as such.
wid=$(x11_wait_app_window 20) || x11_fail "the index window did not appear"
x11_wait_managed "$wid" || x11_fail "the window manager did not settle the index window"

read -r x y w h < <(x11_outer_geometry "$wid") || x11_fail "cannot read the frame of window $wid"
read -r cx cy cw ch < <(x11_client_geometry "$wid")
x11_log "theme $X11_OPENBOX_THEME: outer frame ${w}x${h} at $x,$y; client area ${cw}x${ch} at $cx,$cy; frame extents (l r t b) $(x11_frame_extents "$wid")"

problems=()
[[ $x,$y == "$expected_pos" ]] || problems+=("outer frame top-left is at $x,$y, expected $expected_pos")
[[ ${w}x$h == "$expected_size" ]] || problems+=("outer frame is ${w}x$h, expected $expected_size")
for prop in _NET_WM_NAME WM_NAME; do
    got=$(x11_string_prop "$wid" "$prop") || got='(unset)'
    [[ $got == "$title" ]] || problems+=("$prop is \"$got\", expected \"$title\"")
done
count=$(xdotool search --onlyvisible --name "^$(x11_regex_quote "$title")\$" | wc -l)
((count <= 1)) || problems+=("$count visible windows are titled \"$title\", expected one")
x11_pid_running "$X11_APP_PID" || problems+=("the program exited while its window was measured")

if ((${#problems[@]})); then
    x11_fail "$(x11_join "${problems[@]}")"
fi
x11_log "ok"
