#!/usr/bin/env bash
# Installs what Quadrel needs on Debian (run as root). Idempotent: installs only what is missing.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-svg-dev
  qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core locales zbar-tools clang clang-format
  libclang-rt-14-dev xvfb xauth libzint-dev libzxing-dev cups cups-client libcups2-dev
  poppler-utils libfreetype-dev libfontconfig-dev zlib1g-dev
  libpng-dev libjpeg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# The locales the tests and the Brazilian examples use; Turkish folds I and i apart, which the
# letter-case tests need.
need_gen=0
for l in pt_BR.UTF-8 en_US.UTF-8 tr_TR.UTF-8; do
  if ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
    echo "$l UTF-8" >>/etc/locale.gen
    need_gen=1
  fi
  locale -a 2>/dev/null | grep -qi "^${l%.UTF-8}.utf8$" || need_gen=1
done
if [ $need_gen = 1 ]; then locale-gen >/dev/null; fi
