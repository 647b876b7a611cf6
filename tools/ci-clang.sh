#!/usr/bin/env bash
# Builds the program and its tests with clang 14 in ./build-clang and runs the
# offscreen unit tests there, the layout baselines included. The build must
# print no warning (the flags are the project's, without -Werror): on a clean
# clone everything is compiled here, so every warning shows. Run after
# tools/setup.sh, which installs clang.
# Usage: tools/ci-clang.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-clang
log=$build/ci-build.log
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$log"
tools/ci-no-warnings.sh clang "$log"

ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L unit "$@"
