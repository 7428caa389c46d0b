#!/usr/bin/env bash
# Sets up the machine, builds Quadrel and starts the designer (pass layout files to open them).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then scripts/setup.sh; elif command -v sudo >/dev/null; then sudo scripts/setup.sh; fi
# Build only what runs: the command line and, once it exists, the designer; no tests, benchmarks
# or fuzz replayers (scripts/test.sh builds those).
cmake --preset app >/dev/null
targets=(quadrel-cli)
if ninja -C build/app -t targets all 2>/dev/null | grep -q '^quadrel:'; then targets+=(quadrel); fi
cmake --build build/app -j "$(nproc)" --target "${targets[@]}"
if [ -x build/app/apps/quadrel/quadrel ]; then
  exec build/app/apps/quadrel/quadrel "$@"
fi
# Until the designer window lands, check the example layouts with the command line.
for f in examples/*.lo; do
  [ -e "$f" ] || continue
  printf '%s: ' "$f"
  build/app/apps/quadrel-cli/quadrel-cli check "$f"
done
