#!/usr/bin/env bash
# Every way a person can end the program from the index window must end it at
# once with exit status 0 and take the window away.  Each way gets a fresh run.
#
# usage: quit_test.sh PATH-TO-wenderal [WAY...]   (no WAY: all of them)
#   alt-k         the menu bar's keyboard shortcut for "Koniec"
#   click-koniec  a click on "Koniec", the second item of the menu bar
#   alt-f4        the window manager's close key
#   wm-close      a close request sent to the window manager (as a taskbar does)
#   close-button  a click on the close button of the title bar
set -u
exe=${1:?usage: quit_test.sh PATH-TO-wenderal [WAY...]}
shift
ways=("$@")
((${#ways[@]})) || ways=(alt-k click-koniec alt-f4 wm-close close-button)
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

exit_within=5

# Does what a person does for WAY to window WID; prints why it could not.
end_by() {
    local way=$1 wid=$2
    case $way in
    alt-k) x11_key "$wid" alt+k ;;
    alt-f4) x11_key "$wid" alt+F4 ;;
    wm-close) x11_activate "$wid" && wmctrl -i -c "$wid" ;;
    click-koniec)
        local runs cx cy cw ch
        read -r cx cy cw ch < <(x11_client_geometry "$wid")
        mapfile -t runs < <(x11_text_runs "$wid")
        if ((${#runs[@]} < 2)); then
            echo "the menu bar shows ${#runs[@]} item(s) (${runs[*]:-none}), expected \"Autor\" and \"Koniec\""
            return 1
        fi
        local x0 x1 y0 y1
        read -r x0 x1 y0 y1 <<<"${runs[1]}"
        if ((y0 - cy > 40)); then
            echo "the first line of text is $((y0 - cy))px below the top of the client area, not a menu bar"
            return 1
        fi
        x11_log "menu bar items at x0 x1 y0 y1: $(x11_join "${runs[@]}"); clicking the second at $(((x0 + x1) / 2)),$(((y0 + y1) / 2))"
        x11_activate "$wid" && x11_click $(((x0 + x1) / 2)) $(((y0 + y1) / 2))
        ;;
    close-button)
        # The theme's title buttons are squares the height of the title bar,
        # and the close button is the rightmost (titleLayout ends in C).
        local fx fy fw r t
        read -r fx fy fw _ < <(x11_outer_geometry "$wid")
        read -r _ r t _ < <(x11_frame_extents "$wid")
        x11_click $((fx + fw - r - t / 2)) $((fy + t / 2))
        ;;
    *) echo "unknown way \"$way\""; return 1 ;;
    esac
}

# Runs the program once and ends it by WAY; on failure sets why.
try_way() {
    local way=$1 wid
    why=
    x11_app_start "$exe"
    wid=$(x11_wait_app_window 20) || { why="the index window did not appear"; return 1; }
    x11_wait_managed "$wid" || { why="the window manager did not settle the index window"; return 1; }
    why=$(end_by "$way" "$wid") || { why=${why:-"could not do it"}; return 1; }
    why=
    if ! x11_wait_exit "$X11_APP_PID" "$exit_within"; then
        why="the program was still running ${exit_within}s later"
        return 1
    fi
    if ((X11_EXIT_STATUS != 0)); then
        local detail=
        ((X11_EXIT_STATUS > 128)) && detail=" (killed by signal $(kill -l $((X11_EXIT_STATUS - 128))))"
        why="the program exited with status $X11_EXIT_STATUS$detail, expected 0"
        return 1
    fi
    if x11_window_exists "$wid"; then
        why="the program exited but its window is still there"
        return 1
    fi
}

x11_session_start
failed=0
for way in "${ways[@]}"; do
    if try_way "$way"; then
        x11_log "$way: ok"
    else
        failed=1
        x11_log "FAIL: $way: $why"
        if [[ -s $X11_APP_ERR ]]; then
            x11_log "program stderr:"
            sed 's/^/  | /' "$X11_APP_ERR" >&2
        fi
        x11_save_artifacts "$way"
    fi
    x11_app_stop
done
exit "$failed"
