#!/usr/bin/env bash
# Coverage-guided fuzzing of the readers of outside input (fuzz/): builds every target (or those
# named) with clang 14's libFuzzer, AddressSanitizer and UBSan in build/fuzz, then runs each for
# FUZZ_SECONDS (60) from its corpus. New inputs go to build/fuzz/corpus/<target>/; crash inputs go
# to fuzz/crashes/<target>/, to be kept in the repository, where the suite replays them.
#
#   scripts/fuzz.sh [target ...]        e.g. FUZZ_SECONDS=300 scripts/fuzz.sh zrserver_request
#
# Exit status 0 when no target found anything.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --fuzz
seconds=${FUZZ_SECONDS:-60}
build=build/fuzz
# clang 14's check of indirect calls' types (-fsanitize=function) cannot compile the coroutine
# frames of the engine's routines ("Cannot represent a difference across sections"): left out.
flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
flags="$flags -fno-sanitize-recover=undefined"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DZR_FUZZ=ON -DZR_BUILD_TESTS=OFF -DZR_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^zr_fuzz_target(\([A-Za-z0-9_]*\).*/\1/p' fuzz/CMakeLists.txt)
fi
cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}" --target "${targets[@]/#/zr_fuzz_}"

# The targets' fixtures live here for the run, and go with it even when a target crashed.
scratch=$(mktemp -d /dev/shm/zr-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ZR_FUZZ_SCRATCH="$scratch"

status=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  crashes="fuzz/crashes/$target"
  mkdir -p "$work" "$crashes"
  kept=$(find "$crashes" -type f | wc -l)
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/fuzz/zr_fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$work" "fuzz/corpus/$target" >"$build/$target.log" 2>&1; then
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
  found=$(( $(find "$crashes" -type f | wc -l) - kept ))
  echo "fuzz: $target ran ${runs:-?} inputs and found $found new crash inputs$([ "$found" -gt 0 ] && echo " (in $crashes)") (log: $build/$target.log)"
  rmdir "$crashes" 2>/dev/null || true
done
exit $status
