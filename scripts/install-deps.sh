#!/usr/bin/env bash
# Installs the Debian packages Orvelle needs to build, run and test (xvfb:
# the form gallery runs under a virtual display).
set -euo pipefail
PACKAGES=(cmake ninja-build g++ ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libpq-dev libgl-dev
  libsodium-dev libxlsxwriter-dev libquazip1-qt6-dev libgtest-dev
  postgresql cups-client unzip xauth xvfb faketime)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
