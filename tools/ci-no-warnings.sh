#!/usr/bin/env bash
# Fails when a build's output holds a warning of the compiler, the linker or
# CMake, and lists them.
# Usage: tools/ci-no-warnings.sh NAME LOG
set -euo pipefail
name=$1
log=$2

pattern=': warning: |^warning: |^CMake Warning'
if grep -Eq "$pattern" "$log"; then
  echo "ci: FAIL: the $name build printed warnings:" >&2
  grep -E -A3 "$pattern" "$log" >&2
  exit 1
fi
echo "ci: the $name build printed no warning"
