#!/usr/bin/env bash
# The dialogs' form on Qt's Wayland platform: a headless Weston of its own
# (no GPU, no display: the headless backend with the pixman renderer), on a
# socket of its own in a fresh runtime directory, and the form tests of the
# platform run against it. Their sizes come from the font's own metrics, and
# the base units and font they report must be those of the offscreen run:
# the same layout on every platform plugin. The xcb platform runs them as
# platform_dialog_test_xcb in the test suite itself.
#
# The window-state tests run there too: a maximize request, as Qt's own
# title bar makes it (it offers a maximize button whatever the window's
# flags), to the main dialog, the About box and a message box, none of which
# may then stay maximized nor lose the connection (Weston ends it when a
# window does not take the size it configured).
#
# The program's icon runs there too, at scale 1 and 2: the window's icon,
# which Qt's own title bar draws, comes from the drawings of the icon's
# scalable picture at scale 2, as on X11 (tests/qt/IconScaleTest.cpp).
#
# Only these run there: a headless Weston has no seat, so it gives no window
# the keyboard, and Qt 6.4's Wayland plugin crashes on a key sent to a line
# edit without one (QWaylandInputDevice::textInput).
#
#   bash scripts/checks/wayland.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need weston qt6-wayland

build="$root/build"
binary="$build/tests/qt/platform_dialog_test"
tests='Templates/*:MainDialogWindow.HasItsCaptionAndOneSizeWithoutMinimizeOrMaximize'
tests+=':MainDialogWindow.ControlsComeInTemplateOrderWithTheirKindsAndTexts'
tests+=':WindowState.*'
start_timeout=20 # seconds for Weston to open its socket
mkdir -p "$build"
log="$build/wayland.log"

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelin-wayland.XXXXXX")
at_exit rm -rf "$work"
weston_wrote() {
    if ((exit_status != 0)) && [[ -s "$work/weston.log" ]]; then
        echo "wayland: Weston wrote:" >&2
        tail -n 20 "$work/weston.log" | sed 's/^/    /' >&2
    fi
}

step build
"$root/scripts/build.sh" >"$log" 2>&1 || { tail -n 40 "$log"; fail "build, see $log"; }

step "starting a headless Weston"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
socket="orvelin-$$"
(
    unset WAYLAND_DISPLAY DISPLAY
    export XDG_RUNTIME_DIR="$runtime"
    exec weston --backend=headless-backend.so --use-pixman --socket="$socket" \
        --idle-time=0 --no-config
) >"$work/weston.log" 2>&1 &
weston_pid=$!
at_exit stop "$weston_pid"
at_exit weston_wrote
weston_listens() {
    kill -0 "$weston_pid" 2>/dev/null || fail "Weston ended at start"
    [[ -S "$runtime/$socket" ]]
}
wait_for "$start_timeout" weston_listens || fail "Weston opened no socket within $start_timeout s"

# Runs the form tests on one platform; their report goes to $1.xml.
run_form_tests() {
    local platform=$1
    shift
    env "$@" QT_QPA_PLATFORM="$platform" LC_ALL=C.UTF-8 timeout 120 "$binary" \
        --gtest_filter="$tests" --gtest_output="xml:$work/$platform.xml" >"$work/$platform.log" 2>&1
}

step "form and window-state tests on wayland"
run_form_tests wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" || {
    grep -vE "^This plugin does not support" "$work/wayland.log" | tail -n 60
    fail "form tests"
}
grep -E "^\[  PASSED" "$work/wayland.log"

step "the program's icon on wayland at scale 1 and 2"
for scale in 1 2; do
    env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        QT_SCALE_FACTOR="$scale" ORVELIN_EXPECT_PIXEL_RATIO="$scale" LC_ALL=C.UTF-8 \
        ORVELIN_ARTIFACTS="$build/artifacts/wayland-scale-$scale" timeout 120 \
        "$build/tests/qt/orvelin_icon_test" >"$work/icon-$scale.log" 2>&1 || {
        grep -vE "^This plugin does not support" "$work/icon-$scale.log" | tail -n 60
        fail "the icon at scale $scale"
    }
    grep -E "^\[  PASSED" "$work/icon-$scale.log" | sed "s/^/    at scale $scale: /"
done

step "the same layout as offscreen"
run_form_tests offscreen ||
    { tail -n 60 "$work/offscreen.log"; fail "form tests on offscreen"; }
# "test: property = value" for what the tests report of the layout, read
# from GoogleTest's XML report.
layout() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree

reported = ("base_units", "client_size", "font_family")
lines = []
for case in ElementTree.parse(sys.argv[1]).iter("testcase"):
    for prop in case.iter("property"):
        if prop.get("name") in reported:
            lines.append(f"{case.get('name')}: {prop.get('name')} = {prop.get('value')}")
for line in sorted(lines):
    print(line)
PYTHON
}
layout "$work/wayland.xml" >"$work/wayland.layout"
layout "$work/offscreen.xml" >"$work/offscreen.layout"
[[ -s "$work/wayland.layout" ]] || fail "the form tests reported no base units"
if ! diff "$work/offscreen.layout" "$work/wayland.layout"; then
    fail "the layout on wayland (>) is not the offscreen one (<)"
fi
sed 's/^/    /' "$work/wayland.layout"
passed
