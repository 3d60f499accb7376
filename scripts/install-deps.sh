#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# skipping what is already there. Works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev libxkbcommon-dev
  gstreamer1.0-plugins-good
  libespeak-ng-dev espeak-ng-data libsndfile1-dev
  hunspell hunspell-tr
  clang
  python3
  xvfb xauth
  libx11-dev
  libcpp-httplib-dev nlohmann-json3-dev curl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
