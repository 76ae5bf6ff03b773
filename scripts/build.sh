#!/usr/bin/env bash
# Installs what is missing, then configures and builds Orvelin into build/.
#
#   scripts/build.sh                 configures and builds what changed
#   scripts/build.sh --from-scratch  configures afresh (a new CMake cache) and
#                                    rebuilds everything in build/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fresh=()
clean=()
case "${1:-}" in
    "") ;;
    --from-scratch)
        fresh=(--fresh)
        clean=(--clean-first)
        ;;
    *)
        echo "usage: scripts/build.sh [--from-scratch]" >&2
        exit 2
        ;;
esac
"$root/scripts/deps.sh"
cmake "${fresh[@]}" -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" "${clean[@]}" --parallel "$(nproc)"
