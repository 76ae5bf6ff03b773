#!/usr/bin/env bash
# The test suite again in a desktop's surroundings, as most users' machines
# have them: dbus-x11 installed (D-Bus then starts a session bus for any
# program on X that finds none), a session bus, the accessibility bus of
# at-spi2-core switched on as a screen reader switches it on, and fcitx5 as
# the input method of Qt's programs (fcitx5-frontend-qt6). The suite runs
# inside such a session, as from a terminal on the desktop, and every GUI
# test, offscreen and on Xvfb, in a session of the same kind of its own
# (tests/support/on-session-bus.sh with ORVELIN_DESKTOP=1). Afterwards no
# process that the tests started (a bus, a service it started, an input
# method, a bus that D-Bus autolaunched) may be left running.
#
#   bash scripts/checks/desktop.sh [REPO_ROOT]                      the build in build/
#   bash scripts/checks/desktop.sh [REPO_ROOT] --preset sanitizers  a preset's build and tests
#
# The sanitizer check runs its build's suite here too (scripts/checks/sanitizers.sh).
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
[[ ! -d "${1:-}" ]] || shift
need dbus-x11 at-spi2-core fcitx5 fcitx5-frontend-qt6

tests=(--test-dir "$root/build")
if (($# == 2)) && [[ "$1" == --preset ]]; then
    tests=(--preset "$2")
    what="the $2 build"
elif (($# == 0)); then
    log="$root/build/desktop.log"
    mkdir -p "$root/build"
    step build
    "$root/scripts/build.sh" >"$log" 2>&1 || { tail -n 40 "$log"; fail "build, see $log"; }
    what="the build"
else
    echo "usage: $0 [REPO_ROOT] [--preset NAME]" >&2
    exit 2
fi

# Every process started under the check carries this in its environment, and
# so do those that a bus or a service starts for it; the check's own shell
# does not.
mark="ORVELIN_DESKTOP_RUN=$$-$RANDOM$RANDOM"
left_running() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        if grep -qzxF "$mark" "$environ" 2>/dev/null; then
            echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
        fi
    done
}

step "the tests of $what in a desktop session"
status=0
(cd "$root" && env "$mark" ORVELIN_DESKTOP=1 "$root/tests/support/on-session-bus.sh" \
    ctest "${tests[@]}" --output-on-failure --parallel "$jobs") || status=$?
((status == 0)) || fail "tests"

# Services end when their bus does; a few seconds for the slowest.
nothing_left() { [[ -z "$(left_running)" ]]; }
wait_for 10 nothing_left || true
left=$(left_running)
[[ -z "$left" ]] || fail "processes the tests started are still running: $left"
passed "nothing left running"
