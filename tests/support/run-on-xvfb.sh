#!/usr/bin/env bash
# run-on-xvfb.sh COMMAND [ARG...]
#
# Runs a command on the xcb platform against a virtual X server of its own,
# with no window manager, and stops the server afterwards. The server picks a
# free display itself (-displayfd), so any number of these can run at once;
# it takes only clients holding the cookie written here.
set -euo pipefail

if (($# == 0)); then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelin-xvfb.XXXXXX")
server=""
stop_server() {
    if [[ -n "$server" ]] && kill -0 "$server" 2>/dev/null; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop_server EXIT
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
    -screen 0 1280x1024x24 3>"$work/display" 2>"$work/server.log" &
server=$!
display=""
read -r -t 60 display <"$work/display" || true
if [[ ! "$display" =~ ^[0-9]+$ ]]; then
    echo "run-on-xvfb: the X server did not start" >&2
    cat "$work/server.log" >&2 || true
    exit 1
fi

status=0
DISPLAY=":$display" XAUTHORITY="$work/Xauthority" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
