#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Orvelin need,
# and any further packages named as arguments (the checks under
# scripts/checks/ name their own). Packages already present are skipped;
# apt-get runs only when something is missing. A package of another
# architecture (wine32:i386) has its architecture added to dpkg first.
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

packages=(
    g++ cmake ninja-build
    qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev xvfb xauth x11-utils dbus-daemon
    librsvg2-bin
    fonts-arphic-uming
    libfast-float-dev libfmt-dev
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

for package in "${missing[@]}"; do
    if [[ "$package" == *:* ]] && ! dpkg --print-foreign-architectures | grep -qx "${package#*:}"; then
        "${sudo[@]}" dpkg --add-architecture "${package#*:}"
    fi
done
echo "Installing: ${missing[*]}"
# Another install may be running (a desktop's updater, a parallel build):
# wait for it rather than fail. apt's own report is shown only when it fails.
lock=(-o DPkg::Lock::Timeout=900)
log=$(mktemp "${TMPDIR:-/tmp}/orvelin-deps.XXXXXX")
at_exit rm -f "$log"
if ! {
    "${sudo[@]}" apt-get "${lock[@]}" update -q &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${lock[@]}" install -y -q \
            --no-install-recommends "${missing[@]}"
} >"$log" 2>&1; then
    cat "$log" >&2
    echo "deps: installing ${missing[*]} failed" >&2
    exit 1
fi
echo "Installed: ${missing[*]}"
