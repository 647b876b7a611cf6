#!/usr/bin/env bash
# Builds the program and its tests with clang's AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-asan and runs the whole test suite
# there: the offscreen unit tests and the real-window tests. Any finding,
# leaks and static initialisation out of order included, makes a test fail.
# clang initialises at run time namespace-scope objects that g++ builds at
# compile time, so the order checks see more with it. Run after tools/setup.sh.
# Usage: tools/ci-sanitize.sh [ctest arguments...]
#        tools/ci-sanitize.sh --build-only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

# A folder configured for another compiler is made anew.
if [[ -f build-asan/CMakeCache.txt ]] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++-14' build-asan/CMakeCache.txt; then
  rm -rf build-asan
fi
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -DWENDERAL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [[ ${1:-} == --build-only ]]; then exit 0; fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:print_stacktrace=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" "$@"
