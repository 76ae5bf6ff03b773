#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvelin need,
# and any further packages named as arguments (the checks under
# scripts/checks/ name their own). Packages already present are skipped;
# apt-get runs only when something is missing.
set -euo pipefail

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev xvfb xauth
    fonts-arphic-uming
    libgtest-dev libgmock-dev libbenchmark-dev
    libmpfr-dev libgmp-dev
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Another install may be running (a desktop's updater, a parallel build):
# wait for it rather than fail.
lock=(-o DPkg::Lock::Timeout=900)
"${sudo[@]}" apt-get "${lock[@]}" update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
