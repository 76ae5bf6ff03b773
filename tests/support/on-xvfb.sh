#!/usr/bin/env bash
# Runs a test binary on an X server of its own (Xvfb), through Qt's xcb
# platform: for the few tests of what only X11 has, such as the selection
# that the middle button pastes. Usage: on-xvfb.sh BINARY [ARGUMENTS...]
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    local status=$?
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

command -v Xvfb >/dev/null || { echo "on-xvfb: Xvfb is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "on-xvfb: Xvfb did not start" >&2; exit 1; }

# libxkbcommon-x11, reading the X server's keymap, hands strndup a length
# past the end of the names in the server's reply; AddressSanitizer's check
# of strndup reports it in every program on X. Orvelin calls no strndup.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi

mkdir -m 700 "$work/runtime"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
"$@"
