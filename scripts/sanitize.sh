#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# them all. Any report of the sanitizers fails the run.
set -euo pipefail
# JOBS limits parallel build and test jobs (default: every core).
cd "$(dirname "$0")/.."
root=$(pwd)
start=$(date +%s)

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
# Only what Qt and the system libraries leak is suppressed; see the file for why.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLP_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-asan -j "${JOBS:-$(nproc)}"
ctest --test-dir build-asan --output-on-failure -j "${JOBS:-$(nproc)}"

echo "sanitizer build and tests: $(($(date +%s) - start)) s"
