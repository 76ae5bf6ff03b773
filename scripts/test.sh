#!/usr/bin/env bash
# Builds Orvelin from scratch and runs every test: the test suite of the
# normal build, then each check under scripts/checks/ (other builds and
# other surroundings of the same code: Clang, other processors, a desktop
# session (bus, accessibility bus, input method), fuzzers, other
# Chinese fonts, the installed package, sanitizers, Wayland, the browser, and Windows
# under Wine).
# From scratch means a fresh configure of build/ and a clean build of it, so
# that nothing a previous build left (a cached option, a stale object or
# generated file) can make the tests pass; scripts/run.sh builds
# incrementally.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh" --from-scratch
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"

for check in "$root"/scripts/checks/*.sh; do
    [[ -e "$check" ]] || continue
    echo "== $(basename "$check" .sh)"
    bash "$check" "$root"
done
echo "All tests and checks passed."
