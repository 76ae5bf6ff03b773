#!/usr/bin/env bash
# Builds Orvelin and opens it (with --web, in a browser).
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# --web: builds the site (scripts/build-web.sh) and serves it on this machine
# alone, on ORVELIN_WEB_PORT (8016 unless set), until interrupted.
if [[ "${1:-}" == --web ]]; then
    "$root/scripts/build-web.sh"
    port=${ORVELIN_WEB_PORT:-8016}
    echo "Orvelin is served at http://127.0.0.1:$port/ (Ctrl+C stops it)"
    exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web/site"
fi
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "Orvelin is built (build/app/orvelin) but no display is available to open it on." >&2
    exit 1
fi
exec "$root/build/app/orvelin"
