#!/usr/bin/env bash
# on-xvfb.sh COMMAND [ARGUMENTS...]
#
# Runs a command on the xcb platform against an X server of its own (Xvfb),
# with no window manager, and stops the server afterwards: every GUI test
# runs once more this way (NAME_xcb), and so do the tests of what only X11
# has, such as the selection that the middle button pastes. The command runs
# with a session bus of its own too (on-session-bus.sh). The server picks
# a free display itself (-displayfd), so any number of these can run at once;
# it takes only clients holding the cookie written here.
set -euo pipefail

if (($# == 0)); then
    echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
    exit 2
fi
for tool in Xvfb xauth; do
    command -v "$tool" >/dev/null ||
        { echo "on-xvfb: $tool is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelin-xvfb.XXXXXX")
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
trap 'exit 143' TERM INT

# One entry for any display number and any address: the number is known only
# once the server runs, and the server reads its cookies when it starts.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$work/Xauthority"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
    xauth -q -f "$work/Xauthority" nmerge -

# The server writes its display number to the pipe once it takes clients;
# if it fails to start, the pipe closes with nothing in it.
mkfifo "$work/display"
Xvfb -displayfd 3 -auth "$work/Xauthority" -nolisten tcp -noreset \
    -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
read -r -t 60 display <"$work/display" || true
if [[ ! "$display" =~ ^[0-9]+$ ]]; then
    cat "$work/xvfb.log" >&2 || true
    echo "on-xvfb: Xvfb did not start" >&2
    exit 1
fi

# libxkbcommon-x11, reading the X server's keymap, hands strndup a length
# past the end of the names in the server's reply; AddressSanitizer's check
# of strndup reports it in every program on X. Orvelin calls no strndup.
if [[ -n "${ASAN_OPTIONS:-}" ]]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi

unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export DISPLAY=":$display" XAUTHORITY="$work/Xauthority" QT_QPA_PLATFORM=xcb
"$(dirname "${BASH_SOURCE[0]}")/on-session-bus.sh" "$@"
