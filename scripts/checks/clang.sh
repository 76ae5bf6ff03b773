#!/usr/bin/env bash
# The whole project built with Clang 14 instead of GCC (warnings are errors
# there too) into build-clang, and its test suite run.
#
# Usage: scripts/checks/clang.sh [repo root]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)
"$root/scripts/deps.sh" clang-14

dir="$root/build-clang"
started=$SECONDS
rm -rf "$dir"
mkdir -p "$dir"
log="$dir/check.log"
echo "-- clang: build"
if ! { CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$dir" --parallel "$(nproc)"; } >"$log" 2>&1; then
    grep -E "error|warning" "$log" | head -n 40 || tail -n 40 "$log"
    echo "== clang: FAILED (build, see $log)"
    exit 1
fi
echo "-- clang: tests"
if ! ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"; then
    echo "== clang: FAILED (tests)"
    exit 1
fi
echo "== clang: passed ($((SECONDS - started)) s)"
