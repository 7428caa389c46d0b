#!/usr/bin/env bash
# Sets up the machine, builds Quadrel and starts the designer on a layout: the receipt example
# when no argument is given, otherwise the layout named (relative paths are kept valid).
set -euo pipefail
# Layout paths given relative to where the script was started still name the same files after
# the change of folder below.
args=()
for a in "$@"; do
  case "$a" in /* | -*) args+=("$a") ;; *) args+=("$PWD/$a") ;; esac
done
cd "$(dirname "$0")/.."
if [ "$(id -u)" = 0 ]; then scripts/setup.sh; elif command -v sudo >/dev/null; then sudo scripts/setup.sh; fi
# Build only what runs: the command line (both its programs) and, once it exists, the designer;
# no tests, benchmarks or fuzz replayers (scripts/test.sh builds those).
cmake --preset app >/dev/null
targets=(quadrel-cli quadrel-cli-qt)
if ninja -C build/app -t targets all 2>/dev/null | grep -q '^quadrel:'; then targets+=(quadrel); fi
cmake --build build/app -j "$(nproc)" --target "${targets[@]}"
if [ -x build/app/apps/quadrel/quadrel ]; then
  if [ "${#args[@]}" -eq 0 ]; then args=(examples/recibo.lo); fi
  exec build/app/apps/quadrel/quadrel "${args[@]}"
fi
# Without the designer (no Qt Widgets), check the example layouts with the command line.
for f in examples/*.lo; do
  [ -e "$f" ] || continue
  printf '%s: ' "$f"
  build/app/apps/quadrel-cli/quadrel-cli check "$f"
done
