#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, halting on the first error, and with
# LeakSanitizer looking at every test binary as it ends (the "sanitizers"
# presets of CMakePresets.json), then once more in a desktop's surroundings
# (scripts/checks/desktop.sh: a session bus, the accessibility bus, fcitx5).
# Builds from scratch into build-sanitizers/.
#
# Usage: scripts/checks/sanitizers.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need

dir="$root/build-sanitizers"
step build
fresh_build "$dir" --preset sanitizers -S "$root"
built "$dir" "$dir/check.log"
built_in=$((SECONDS - started))

step tests
(cd "$root" && ctest --preset sanitizers --parallel "$jobs") || fail "tests, see the report above"
tested_in=$((SECONDS - started - built_in))
bash "$root/scripts/checks/desktop.sh" --preset sanitizers || fail "the tests in a desktop session"
passed "every test under ASan, UBSan and LSan, and again on a desktop (build $built_in s, tests $tested_in s)"
