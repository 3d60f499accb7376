#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# skipping what is already there. Works as root or through sudo.
set -euo pipefail

# What the installed program needs to run (also the .deb's run-time
# dependencies beside the shared libraries): sound output for the Turkish
# speaker and "say", the English voice's data, the keyboard-layout query.
run_packages=(
  gstreamer1.0-plugins-good
  espeak-ng-data
  alsa-utils
  x11-xkb-utils
)
# What building, packaging and the tests need.
build_packages=(
  build-essential cmake pkg-config ccache lld
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libgl1-mesa-dev libxkbcommon-dev
  libespeak-ng-dev libsndfile1-dev
  nlohmann-json3-dev
  hunspell hunspell-tr
  clang
  python3
  lintian dpkg-dev
  xvfb xauth
  libx11-dev
  libcpp-httplib-dev curl
)
packages=("${run_packages[@]}" "${build_packages[@]}")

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
