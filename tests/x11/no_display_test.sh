#!/usr/bin/env bash
# Started where there is no graphical display at all, the program must say so
# in one line on stderr and exit with status 1, not abort or crash.
set -u
exe=${1:?usage: no_display_test.sh PATH-TO-wenderal}
exe=$(realpath "$exe")
X11_TEST_NAME=no_display_test
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/wenderal-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
X11_APP_OUT=$work/stdout
X11_APP_ERR=$work/stderr

(
    cd "$work" || exit 99
    exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout -k 2 10 "$exe" </dev/null >"$X11_APP_OUT" 2>"$X11_APP_ERR"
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
grep -qiE 'display|ekran|wyświetl' "$X11_APP_ERR" || problems+=("stderr does not mention the display")
cores=$(find "$work" -maxdepth 1 -name 'core*' | wc -l)
((cores == 0)) || problems+=("left a core dump")

if ((${#problems[@]})); then
    x11_fail "$(x11_join "${problems[@]}")"
fi
x11_log "ok: status $status, stderr: $(cat "$X11_APP_ERR")"
