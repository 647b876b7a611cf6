#!/usr/bin/env bash
# What the desktop learns of the program: its window class, its icon, which
# windows stand in the taskbar (only the index: the others are transient for
# it), what a fixed window lets the window manager do; and that Alt+A opens
# the author window and a champion's window shows its photograph.
set -u
exe=${1:?usage: desktop_test.sh PATH-TO-wenderal}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

x11_session_start
x11_app_start "$exe"
index=$(x11_wait_window 'POLSCY WENDERAL OLIMPIJSCY' 20) || x11_fail "the index window did not appear"
x11_wait_managed "$index" || x11_fail "the window manager did not settle the index window"

problems=()
expect_prop() {  # WID PROPERTY PATTERN WHAT
    local got
    got=$(xprop -id "$1" "$2" 2>/dev/null)
    [[ $got =~ $3 ]] || problems+=("$4: $2 is \"$got\"")
}
# How many pixels of a WxH area at X,Y of WID's client area differ from
# the colour #RRGGBB: a photograph shows there if many do.
pixels_unlike() {  # WID X Y W H RRGGBB
    local x y
    read -r x y _ _ < <(x11_client_geometry "$1")
    import -window root -crop "$4x$5+$((x + $2))+$((y + $3))" -depth 8 txt:- 2>/dev/null |
        grep -vc -i -e "#$6" -e '^#'
}

expect_prop "$index" WM_CLASS '"wenderal", "Wenderal"' "index"
expect_prop "$index" _NET_WM_ICON 'Icon \(32 x 32\)' "index"
expect_prop "$index" _NET_WM_ICON_NAME '"Wenderal"' "index"
expect_prop "$index" WM_TRANSIENT_FOR 'not found' "index"

# Alt+A: the author window, modal, transient for the index, with its photograph.
x11_key "$index" alt+a || x11_fail "cannot send Alt+A"
author=$(x11_wait_window 'Autor programu' 10) || x11_fail "Alt+A did not open \"Autor programu\""
x11_wait_managed "$author" || x11_fail "the window manager did not settle the author window"
expect_prop "$author" WM_TRANSIENT_FOR "window id # $(printf '0x%x' "$index")" "author window"
expect_prop "$author" _NET_WM_ICON 'Icon \(32 x 32\)' "author window"
expect_prop "$author" _NET_WM_STATE '_NET_WM_STATE_MODAL' "author window"
# A fixed window can be neither resized nor maximised.
allowed=$(xprop -id "$author" _NET_WM_ALLOWED_ACTIONS)
[[ $allowed == *_NET_WM_ACTION_RESIZE* || $allowed == *_NET_WM_ACTION_MAXIMIZE* ]] &&
    problems+=("the author window may be resized or maximised: $allowed")

# The photograph: its box shows something other than the window's cream.
probe=$(pixels_unlike "$author" 160 80 60 60 FFFBF0)
((probe > 100)) || problems+=("the author's photograph does not show (only $probe of 3600 pixels differ from cream)")
xdotool key --delay 60 alt+F4
x11_wait_gone "$author" 5 || x11_fail "Alt+F4 did not close the author window"

# A champion's window with a photograph: "Halina Wirgalska", the first entry.
read -r cx cy _ _ < <(x11_client_geometry "$index")
read -r panel_top _ < <(x11_colour_run "$index" $((cx + 6)) 255,251,240) || x11_fail "no cream panel in the index"
x11_activate "$index" && x11_click $((cx - 2 + 136 + 10)) $((panel_top + 56 - 7 + 6))
detail=$(x11_wait_window 'Halina Wirgalska' 10) || x11_fail "a click on the first entry did not open \"Halina Wirgalska\""
x11_wait_managed "$detail" || x11_fail "the window manager did not settle the detail window"
expect_prop "$detail" WM_TRANSIENT_FOR "window id # $(printf '0x%x' "$index")" "detail window"
probe=$(pixels_unlike "$detail" 160 180 100 60 FFFFFF)
((probe > 1000)) || problems+=("the photograph of \"Halina Wirgalska\" does not show (only $probe of 6000 pixels differ from white)")
xdotool key --delay 60 alt+F4
x11_wait_gone "$detail" 5 || x11_fail "Alt+F4 did not close the detail window"

if ((${#problems[@]})); then
    x11_fail "$(x11_join "${problems[@]}")"
fi
x11_key "$index" alt+k
x11_wait_exit "$X11_APP_PID" 5 || x11_fail "Alt+K did not end the program"
((X11_EXIT_STATUS == 0)) || x11_fail "the program ended with status $X11_EXIT_STATUS"
x11_log "ok"
