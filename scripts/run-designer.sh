#!/usr/bin/env bash
# Sets up the machine, builds Quadrel and starts the designer (pass layout files to open them).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then scripts/setup.sh; elif command -v sudo >/dev/null; then sudo scripts/setup.sh; fi
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
if [ -x build/release/apps/quadrel/quadrel ]; then
  exec build/release/apps/quadrel/quadrel "$@"
fi
# Until the designer window lands, check the example layouts with the command line.
for f in examples/*.lo; do
  [ -e "$f" ] || continue
  printf '%s: ' "$f"
  build/release/apps/quadrel-cli/quadrel-cli check "$f"
done
