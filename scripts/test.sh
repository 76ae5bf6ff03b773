#!/usr/bin/env bash
# Builds Orvelin from scratch and runs every test: the test suite of the
# normal build, then each check under scripts/checks/ (other builds of the
# same code: sanitizers, fuzzers, other processors, the installed package).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"

for check in "$root"/scripts/checks/*.sh; do
    [[ -e "$check" ]] || continue
    echo "== $(basename "$check" .sh)"
    bash "$check" "$root"
done
echo "All tests and checks passed."
