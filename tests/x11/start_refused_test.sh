#!/usr/bin/env bash
# Where the program cannot show its windows it says why in one line on
# stderr and exits with status 1, at once: never an abort, a core dump or
# Qt's screenful of plugin notes.  CASE is one of
#   no-display   no display at all
#   xcb-upper    QT_QPA_PLATFORM=XCB (the platform name in capitals) and no DISPLAY
#   nonsense     QT_QPA_PLATFORM names a platform that does not exist, on a
#                working display
#   8-bit        a display of 8 bits of colour, on which every window would be black
#
# usage: start_refused_test.sh PATH-TO-wenderal CASE
set -u
exe=${1:?usage: start_refused_test.sh PATH-TO-wenderal CASE}
case=${2:?usage: start_refused_test.sh PATH-TO-wenderal CASE}
exe=$(realpath "$exe")
X11_TEST_NAME=start_refused_test.$case
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# What the one line must mention, and the environment the program gets.
no_x=(-u DISPLAY -u WAYLAND_DISPLAY)
case $case in
    no-display) environment=("${no_x[@]}" -u QT_QPA_PLATFORM) mention='display' ;;
    xcb-upper) environment=("${no_x[@]}" QT_QPA_PLATFORM=XCB) mention='DISPLAY' ;;
    nonsense) environment=(QT_QPA_PLATFORM=nonsense) mention='"nonsense"' ;;
    8-bit) environment=(-u QT_QPA_PLATFORM) mention='16- or 24-bit' X11_SCREEN_GEOMETRY=1024x768x8 ;;
    *) x11_log "unknown case $case"; exit 2 ;;
esac
if [[ $case == nonsense || $case == 8-bit ]]; then
    X11_WINDOW_MANAGER=none
    x11_session_start
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/wenderal-refused.XXXXXX")
trap 'rc=$?; rm -rf "$work"; (exit $rc); x11_cleanup' EXIT
X11_APP_OUT=$work/stdout
X11_APP_ERR=$work/stderr

(
    cd "$work" || exit 99
    ulimit -c unlimited 2>/dev/null
    exec env "${environment[@]}" timeout -k 2 10 "$exe" </dev/null >"$X11_APP_OUT" 2>"$X11_APP_ERR"
)
status=$?

problems=()
if ((status == 124)); then
    problems+=("still running after 10s, expected to exit at once")
elif ((status > 128)); then
    problems+=("killed by signal $(kill -l $((status - 128))), expected exit status 1")
elif ((status != 1)); then
    problems+=("exit status $status, expected 1")
fi
lines=$(awk 'END { print NR }' "$X11_APP_ERR")
((lines == 1)) || problems+=("$lines lines on stderr, expected one")
grep -qF -- "$mention" "$X11_APP_ERR" || problems+=("stderr does not mention $mention")
[[ -s $X11_APP_OUT ]] && problems+=("wrote to stdout")
cores=$(find "$work" -maxdepth 1 -name 'core*' | wc -l)
((cores == 0)) || problems+=("left a core dump")

if ((${#problems[@]})); then
    x11_fail "$(x11_join "${problems[@]}")"
fi
x11_log "ok: status $status, stderr: $(cat "$X11_APP_ERR")"
