#!/usr/bin/env bash
# Builds the picture decoder's fuzz target with clang (libFuzzer, ASan, UBSan)
# in ./build-fuzz and runs it for a bounded time on the seeds
# (tests/fuzz/seeds, tests/fuzz/regressions and the photographs of
# assets/photos). A crash, hang, excessive memory use or sanitizer finding
# fails the run; the input that caused it is copied into
# tests/fuzz/regressions/ to be committed, where the unit tests replay it.
# Run after tools/setup.sh, which installs clang and its fuzzer runtime.
# Usage: tools/ci-fuzz.sh [SECONDS]        (default 60)
#        tools/ci-fuzz.sh --build-only
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}

build=$root/build-fuzz
cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
if [[ $seconds == --build-only ]]; then exit 0; fi

# The first folder collects what the fuzzer finds worth keeping between runs;
# the others are read only.
corpus=$build/corpus
artifacts=$build/artifacts
mkdir -p "$corpus" "$artifacts"
rm -f "$artifacts"/*
# The seeds of full-size frames are left to the unit tests' replay: each run
# of one allocates some 600 MB and they would slow fuzzing to a few runs a
# second. The fuzzer still reaches such frames by changing a frame header.
seeds=$build/seeds
rm -rf "$seeds"
mkdir -p "$seeds"
find tests/fuzz/seeds -type f ! -name '*largest*' -exec cp {} "$seeds" \;
inputs=("$seeds" "$root/tests/fuzz/regressions")
compgen -G "$root/assets/photos/*.jpg" >/dev/null && inputs+=("$root/assets/photos")

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:print_stacktrace=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
"$build/jpeg_fuzzer" -max_total_time="$seconds" -rss_limit_mb=1024 -timeout=5 \
  -dict="$root/tests/fuzz/jpeg.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$corpus" "${inputs[@]}" || status=$?

found=("$artifacts"/*)
if ((status != 0)) || [[ -e ${found[0]} ]]; then
  for f in "${found[@]}"; do
    [[ -e $f ]] || continue
    kept=$root/tests/fuzz/regressions/$(basename "$f").jpg
    cp "$f" "$kept"
    echo "ci-fuzz: kept $kept: commit it and fix what it shows" >&2
  done
  echo "ci-fuzz: FAIL: the fuzzer stopped with status $status" >&2
  exit 1
fi
echo "ci-fuzz: no finding in ${seconds}s"
