#!/usr/bin/env bash
# CI: every C++ file of the tree is in the house style of .clang-format.
# clang-format prints each place that differs and fails the step.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --version
clang-format --dry-run -Werror "${files[@]}"
echo "clang-format: ${#files[@]} files in the house style"
