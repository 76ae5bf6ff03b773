#!/usr/bin/env bash
# Builds Orvelin and opens it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "Orvelin is built (build/app/orvelin) but no display is available to open it on." >&2
    exit 1
fi
exec "$root/build/app/orvelin"
