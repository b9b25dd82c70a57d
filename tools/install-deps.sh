#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program.
# Skips the work when everything is already present.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6svg6
  libgl-dev
  nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-ipafont-mincho fonts-ipafont-gothic
  libcups2-dev cups cups-client cups-bsd printer-driver-cups-pdf ghostscript cups-filters
  xvfb xauth xdotool imagemagick poppler-utils libx11-6 libxtst6 openbox
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl dpkg-dev file
  debhelper lintian appstream
  python3-jsonschema bash-completion zsh fish
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
