#!/usr/bin/env bash
# The whole project built with Clang 14 instead of GCC (warnings are errors
# there too) into build-clang, and its test suite run.
#
# Usage: scripts/checks/clang.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need clang-14

dir="$root/build-clang"
step build
CC=clang-14 CXX=clang++-14 fresh_build "$dir" -S "$root" -DCMAKE_BUILD_TYPE=Release
built "$dir" "$dir/check.log"
step tests
ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" || fail tests
passed
