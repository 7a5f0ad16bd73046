#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang into build-fuzz/ and runs each for a fixed budget
# from its committed seed inputs. A crash or a finding fails the run; the input that caused it is
# kept in build-fuzz/fuzz-work/<target>/ (commit it to tests/fuzz/corpus/<target>/ with the fix).
#   FUZZ_RUNS   runs per target (default 200000)
#   FUZZ_SECONDS  time cap per target (default 60)
set -euo pipefail
# JOBS limits parallel build and test jobs (default: every core).
cd "$(dirname "$0")/.."
runs=${FUZZ_RUNS:-200000}
seconds=${FUZZ_SECONDS:-60}
start=$(date +%s)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLP_FUZZ=ON \
  -DLP_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target lp_fuzz_targets -j "${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
while read -r name; do
  [ -n "$name" ] || continue
  work=build-fuzz/fuzz-work/$name
  rm -rf "$work"
  mkdir -p "$work/new"
  # New inputs go to the scratch folder; the committed corpus stays as it is.
  if ./build-fuzz/tests/fuzz/"fuzz_$name" -runs="$runs" -max_total_time="$seconds" \
      -artifact_prefix="$work/" -print_final_stats=1 "$work/new" "tests/fuzz/corpus/$name" \
      >"$work/log" 2>&1; then
    echo "fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') runs, no finding"
  else
    status=1
    echo "fuzz $name: FINDING"
    tail -n 40 "$work/log"
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
  fi
done <build-fuzz/fuzz_targets.txt
echo "fuzz build and runs: $(($(date +%s) - start)) s"
exit $status
