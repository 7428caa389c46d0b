#!/usr/bin/env bash
# Sets up the machine, builds Quadrel and runs the whole test suite: the tests, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz harness.
# Usage: scripts/test.sh [--quick]   (--quick: the debug tests only)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then scripts/setup.sh; elif command -v sudo >/dev/null; then sudo scripts/setup.sh; fi
export QT_QPA_PLATFORM=offscreen
# As root the printing tests start cupsd when it is not running, so they may not skip.
if [ "$(id -u)" = 0 ]; then export QUADREL_EXIGE_CUPS=1; fi
jobs=$(nproc)

# Every tracked source file is formatted as .clang-format says.
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>/tmp/quadrel-format.$$; then
  grep 'error:' /tmp/quadrel-format.$$ | sed 's/:[0-9]*:[0-9]*: error:.*//' | sort -u |
    sed 's/^/not formatted: /'
  rm -f /tmp/quadrel-format.$$
  echo "run clang-format -i on the files above" >&2
  exit 1
fi
rm -f /tmp/quadrel-format.$$

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
[ "${1:-}" = "--quick" ] && exit 0

cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$jobs"
# fontconfig's own configuration lives until exit: tests/lsan.supp leaves it out of leak reports.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
ASAN_OPTIONS=detect_leaks=1 ctest --preset sanitizers -j "$jobs"

# Fuzz each harness briefly, starting from its corpus; new findings land in a scratch folder.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
# One line per harness: executions, time and result; the whole log only when it fails.
# By the harnesses in the sources, so a renamed one's old binary in the build folder is not run.
for src in fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp); h=build/fuzz/fuzz/$name; corpus=fuzz/corpus/${name#fuzz_}
  [ -x "$h" ] || { echo "$name was not built"; exit 1; }
  scratch=$(mktemp -d); log=$(mktemp)
  start=$(date +%s)
  if "$h" -max_total_time="${QUADREL_FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 "$scratch" "$corpus" >"$log" 2>&1; then result=ok; else result=FAILED; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  printf '%-28s %10s executions %4ss  %s\n' "$name" "${runs:-?}" "$(($(date +%s) - start))" "$result"
  if [ $result = FAILED ]; then tail -n 40 "$log"; rm -rf "$scratch" "$log"; exit 1; fi
  rm -rf "$scratch" "$log"
done
echo "all tests passed"
