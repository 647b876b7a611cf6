#!/usr/bin/env bash
# The program's --help and --version work where there is no display at all:
# each prints the version on standard output, nothing on standard error, and
# exits with status 0, wherever it stands among the arguments. Any other
# argument leaves the program as it is without them: it looks for a display.
# Usage: options_test.sh <built program> <version>
set -uo pipefail
program=$1 version=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

run() {
  (cd "$tmp" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
     timeout -k 2 10 "$program" "$@" </dev/null >"$tmp/out" 2>"$tmp/err")
}

# arguments | what the first line of standard output must be
cases=(
  "--version|wenderal $version"
  "--help|wenderal $version"
  "-display :99 --version|wenderal $version"
  "--bogus --help|wenderal $version"
)
for c in "${cases[@]}"; do
  args=${c%%|*} first=${c#*|}
  # shellcheck disable=SC2086  # the arguments are words
  run $args
  status=$?
  ((status == 0)) || fail "wenderal $args: exit status $status, expected 0"
  [ "$(head -n 1 "$tmp/out")" = "$first" ] || fail "wenderal $args: first line '$(head -n 1 "$tmp/out")', expected '$first'"
  [ ! -s "$tmp/err" ] || fail "wenderal $args wrote to stderr: $(cat "$tmp/err")"
done

# --version says only that; --help names both options and the manual page.
run --version
[ "$(wc -l <"$tmp/out")" -eq 1 ] || fail "--version printed $(wc -l <"$tmp/out") lines, expected one"
run --help
for word in Usage --help --version 'wenderal(1)'; do
  grep -qF -- "$word" "$tmp/out" || fail "--help does not mention $word"
done

# Output that cannot be written is an error, not a silent success.
(cd "$tmp" && env -u DISPLAY "$program" --version >/dev/full 2>"$tmp/err")
status=$?
((status == 1)) || fail "--version into a full device: exit status $status, expected 1"

# Arguments that are not these two options change nothing: without a display
# the program still stops with status 1.
for args in "" "--bogus" "-help" "--versions"; do
  # shellcheck disable=SC2086
  run $args
  status=$?
  ((status == 1)) || fail "wenderal $args without a display: exit status $status, expected 1"
  [ ! -s "$tmp/out" ] || fail "wenderal $args without a display printed: $(cat "$tmp/out")"
done

((failures == 0)) || exit 1
echo "options OK: wenderal $version"
