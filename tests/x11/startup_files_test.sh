#!/usr/bin/env bash
# What the program reads to start: until its index window is painted and a
# person quits, it opens no fontconfig file (no configuration under
# /etc/fonts or the person's own, no font cache), since its fonts are its
# own, and loads no image plugin, since its icon and pictures are decoded by
# itself. The platform plugin is seen loaded, so the trace is known to work.
#
# usage: startup_files_test.sh PATH-TO-wenderal
set -u
exe=${1:?usage: startup_files_test.sh PATH-TO-wenderal}
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
command -v strace >/dev/null || { x11_log "FAIL: strace is needed (package strace)"; exit 2; }

x11_session_start
# Traced, a sanitizer build cannot check for leaks (LeakSanitizer refuses to
# run under ptrace); the other tests check them.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" LD_DEBUG=files LD_DEBUG_OUTPUT="$X11_TMP/libraries" \
    x11_app_start strace -f -qq -e trace=%file -o "$X11_TMP/files" "$exe"
wid=$(x11_wait_window 'POLSCY WENDERAL OLIMPIJSCY' 30) || x11_fail "the index window did not appear"
x11_wait_managed "$wid" || x11_fail "the window manager did not settle the index window"
x11_poll 10 x11_colour_run "$wid" "$(($(x11_client_geometry "$wid" | cut -d' ' -f1) + 6))" "$X11_INDEX_CREAM" >/dev/null ||
    x11_fail "the index window was not painted"
x11_quit_with_alt_k

problems=()
fontconfig=$(grep -E '"(/etc/fonts[^"]*|[^"]*fontconfig[^"]*|[^"]*\.cache-[0-9]+)"' "$X11_TMP/files" | grep -v 'libfontconfig\.so')
[[ -z $fontconfig ]] ||
    problems+=("$(wc -l <<<"$fontconfig") fontconfig paths reached, such as $(grep -oE '"[^"]*"' <<<"$fontconfig" | sort -u | head -n3 | paste -sd ' ' -)")
libraries=$(cat "$X11_TMP"/libraries.* 2>/dev/null | sed -n 's/.*file=\([^ ]*\).*/\1/p' | sort -u)
grep -q '/platforms/libqxcb\.so' <<<"$libraries" || problems+=("the trace of loaded libraries shows no platform plugin")
plugins=$(grep '/imageformats/' <<<"$libraries")
[[ -z $plugins ]] || problems+=("image plugins loaded: $(paste -sd ' ' - <<<"$plugins")")
((${#problems[@]} == 0)) || x11_fail "$(x11_join "${problems[@]}")"
x11_log "ok: $(wc -l <"$X11_TMP/files") file system calls, none for fontconfig; no image plugin among $(wc -l <<<"$libraries") libraries"
