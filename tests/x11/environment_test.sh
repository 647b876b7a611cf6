#!/usr/bin/env bash
# Start-up environments in which the program must run exactly as when nothing
# is set: the index window stands at its designed place and size, and the
# program prints nothing.  CASE is one of
#   wayland        QT_QPA_PLATFORM=wayland, as Wayland sessions export it:
#                  the program runs through X11
#   wayland-egl    QT_QPA_PLATFORM=wayland-egl, another of Wayland's platform names
#   wayland-list   QT_QPA_PLATFORM="wayland;xcb"
#   xcb-display    QT_QPA_PLATFORM=xcb:display=:N and no DISPLAY
#   display-option Qt's own option -display :N on the command line, no DISPLAY
#   qt-options     Qt's own options on the command line (-reverse,
#                  -qwindowgeometry, -qwindowtitle), which the program ignores:
#                  the index is not mirrored and keeps its place and caption
#   lang-C, lang-POSIX, lang-unknown, lc-all-C
#                  a locale that is not UTF-8 (an unknown one falls back to C):
#                  the legacy title WM_NAME of a window with Polish letters
#                  reads as its title, like _NET_WM_NAME, and tools that search
#                  titles find it
#   16-bit         a display of 16 bits of colour, the fewest the program draws on
#   no-runtime-dir XDG_RUNTIME_DIR unset, as on a bare virtual display, and
#                  TMPDIR an empty folder: once the program has shown a
#                  champion's window and quit, the folder is empty again (Qt
#                  makes its runtime folder there, which the program removes)
#
# usage: environment_test.sh PATH-TO-wenderal CASE
set -u
exe=${1:?usage: environment_test.sh PATH-TO-wenderal CASE}
case=${2:?usage: environment_test.sh PATH-TO-wenderal CASE}
X11_TEST_NAME=environment_test.$case
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

cream=255,251,240
designed="192 3 451 560"
index_caption="POLSCY WENDERAL OLIMPIJSCY"
# An entry whose window's title has letters outside Latin-1 (panel Top, title).
polish_top=312 polish_title="Irena Gardelmajer-Ferlińska"

[[ $case == 16-bit ]] && X11_SCREEN_GEOMETRY=1280x1024x16
x11_session_start
locale_case=0 runtime_case=0
arguments=()
case $case in
    wayland) environment=(QT_QPA_PLATFORM=wayland) ;;
    wayland-egl) environment=(QT_QPA_PLATFORM=wayland-egl) ;;
    wayland-list) environment=("QT_QPA_PLATFORM=wayland;xcb") ;;
    xcb-display) environment=(-u DISPLAY "QT_QPA_PLATFORM=xcb:display=$DISPLAY") ;;
    display-option) environment=(-u DISPLAY) arguments=(-display "$DISPLAY") ;;
    qt-options) environment=() arguments=(-reverse -qwindowgeometry 300x200+500+400 -qwindowtitle Retitled) ;;
    lang-C) environment=(-u LC_ALL -u LC_CTYPE LANG=C) locale_case=1 ;;
    lang-POSIX) environment=(-u LC_ALL -u LC_CTYPE LANG=POSIX) locale_case=1 ;;
    lang-unknown) environment=(-u LC_ALL -u LC_CTYPE LANG=xx_YY.UTF-8) locale_case=1 ;;
    lc-all-C) environment=(LC_ALL=C LANG=C.UTF-8) locale_case=1 ;;
    16-bit) environment=() ;;
    no-runtime-dir)
        mkdir "$X11_TMP/tmp"
        environment=(-u XDG_RUNTIME_DIR "TMPDIR=$X11_TMP/tmp") runtime_case=1
        ;;
    *) x11_log "unknown case $case"; exit 2 ;;
esac

# x11_app_start names xcb; env overrides it with the case's own setting.
x11_app_start env "${environment[@]}" "$exe" "${arguments[@]}"
wid=$(x11_wait_app_window 20) || x11_fail "the index window did not appear"
x11_wait_managed "$wid" || x11_fail "the window manager did not settle the index window"
got=$(x11_outer_geometry "$wid")
[[ $got == "$designed" ]] || x11_fail "the index window's frame is at $got (x y w h), expected $designed as with nothing set"

if [[ $case == qt-options ]]; then
    title=$(x11_string_prop "$wid" _NET_WM_NAME) || title='(unset)'
    [[ $title == "$index_caption" ]] || x11_fail "the index is titled \"$title\", expected \"$index_caption\""
    # Mirrored, the scroll bar would stand at the left, and the panel right of it.
    read -r cx _ < <(x11_client_geometry "$wid")
    x11_colour_run "$wid" $((cx + 6)) "$cream" >/dev/null || x11_fail "the index's left edge is not its cream panel: mirrored"
fi

if ((locale_case)); then
    read -r cx _ < <(x11_client_geometry "$wid")
    read -r top _ < <(x11_colour_run "$wid" $((cx + 6)) "$cream") || x11_fail "no cream panel in the index"
    x11_activate "$wid" && x11_click $((cx - 2 + 136 + 10)) $((top + polish_top - 7 + 6)) ||
        x11_fail "could not click the entry at Top $polish_top"
    # Searched by title as tools do, which read WM_NAME (in a UTF-8 locale).
    d=$(LC_ALL=C.UTF-8 x11_wait_window "$polish_title" 10) ||
        x11_fail "no window found by the title \"$polish_title\"; WM_NAME of the program's windows: $(for w in $(xdotool search --pid "$X11_APP_PID"); do xprop -id "$w" WM_NAME; done | grep -v 'not found' | paste -sd ';' -)"
    problems=()
    for prop in WM_NAME _NET_WM_NAME; do
        value=$(x11_string_prop "$d" "$prop") || value='(unset)'
        [[ $value == "$polish_title" ]] || problems+=("$prop reads \"$value\"")
    done
    type=$(xprop -id "$d" WM_NAME)
    type=${type%%)*} type=${type#*(}
    [[ $type == @(STRING|COMPOUND_TEXT|UTF8_STRING) ]] || problems+=("WM_NAME is of type $type, not a text type")
    ((${#problems[@]} == 0)) || x11_fail "$(x11_join "${problems[@]}"), expected \"$polish_title\""
    x11_log "WM_NAME ($type) reads \"$polish_title\""
    wmctrl -i -c "$d" && x11_wait_gone "$d" 5 || x11_fail "the window manager's close did not close \"$polish_title\""
fi

if ((runtime_case)); then
    read -r cx cy cw ch < <(x11_client_geometry "$wid")
    read -r top _ < <(x11_colour_run "$wid" $((cx + 6)) "$cream") || x11_fail "no cream panel in the index"
    d=$(x11_open_entry 56 "Halina Wirgalska") || x11_fail "the entry at Top 56 did not open \"Halina Wirgalska\""
    x11_close_window "$d" "Halina Wirgalska"
fi

x11_quit_with_alt_k
[[ -s $X11_APP_ERR ]] && x11_fail "the program wrote to stderr"
if ((runtime_case)); then
    made=$(find "$X11_TMP/tmp" -mindepth 1 -printf '%P (mode %m) ' 2>/dev/null)
    [[ -z $made ]] || x11_fail "the program made $made in TMPDIR"
fi
x11_log "ok"
