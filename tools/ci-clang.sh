#!/usr/bin/env bash
# Builds the program and its tests with clang 14 in ./build-clang, optimised
# as the g++ build is. The build must print no warning (the flags are the
# project's, without -Werror): on a clean clone everything is compiled here,
# so every warning shows. The tests are run built with clang 14 by
# tools/ci-sanitize.sh, the whole suite, so they are not run again here.
# Run after tools/setup.sh, which installs clang.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-clang
log=$build/ci-build.log
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1 | tee "$log"
tools/ci-no-warnings.sh clang "$log"
