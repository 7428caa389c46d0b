#!/usr/bin/env bash
# Sets up the machine, builds Quadrel and runs the whole test suite: the tests, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz harness.
# Usage: scripts/test.sh [--quick]   (--quick: the debug tests only)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then scripts/setup.sh; elif command -v sudo >/dev/null; then sudo scripts/setup.sh; fi
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
ctest --preset debug -j "$jobs"
[ "${1:-}" = "--quick" ] && exit 0

cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --preset sanitizers -j "$jobs"

# Fuzz each harness briefly, starting from its corpus; new findings land in a scratch folder.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for h in build/fuzz/fuzz/fuzz_*; do
  [ -x "$h" ] || continue
  name=$(basename "$h"); corpus=fuzz/corpus/${name#fuzz_}
  scratch=$(mktemp -d)
  echo "fuzzing $name"
  "$h" -max_total_time="${QUADREL_FUZZ_SECONDS:-20}" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=0 "$scratch" "$corpus" 2>&1 | tail -n 3
  rm -rf "$scratch"
done
echo "all tests passed"
