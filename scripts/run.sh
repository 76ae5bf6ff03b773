#!/usr/bin/env bash
# Builds Orvelin and opens it (with --web, in a browser).
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
# --web: builds the site (scripts/build-web.sh) and serves it on this machine
# alone, on ORVELIN_WEB_PORT (8016 unless set), until interrupted, gzipped as
# hosts serve (tools/web/serve.py). A port already served on is refused
# before the build, which would write the served folder afresh.
if [[ "${1:-}" == --web ]]; then
    exec /usr/bin/python3 "$root/tools/web/serve.py" "${ORVELIN_WEB_PORT:-8016}" \
        "$root/build-web/site" "$root/scripts/build-web.sh"
fi
"$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "Orvelin is built (build/app/orvelin) but no display is available to open it on." >&2
    exit 1
fi
exec "$root/build/app/orvelin"
