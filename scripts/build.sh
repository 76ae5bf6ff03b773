#!/usr/bin/env bash
# Installs what is missing, then configures and builds Orvelin into build/.
#
#   scripts/build.sh                 configures and builds what changed
#   scripts/build.sh --from-scratch  configures afresh (a new CMake cache) and
#                                    rebuilds everything in build/
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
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
need
# CMake's report of what it found (and of the optional packages of Qt's own
# that it did not) is kept in a log, shown in full only when configuring
# fails; the build shows its progress, and a failing step's errors in full.
mkdir -p "$root/build"
log="$root/build/configure.log"
# Checks that use build/ may run side by side (scripts/test.sh): one of them
# at a time configures and builds it.
echo "Configuring build/ (log: build/configure.log)"
if ! locked build cmake "${fresh[@]}" -S "$root" -B "$root/build" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
    cat "$log" >&2
    echo "build: configuring failed (build/configure.log)" >&2
    exit 1
fi
echo "Building build/"
locked build cmake --build "$root/build" "${clean[@]}" --parallel "$jobs"
