#!/usr/bin/env bash
# on-session-bus.sh COMMAND [ARGUMENTS...]
#
# Runs a command with a D-Bus session bus of its own, and ends the bus and
# everything started on it afterwards: every GUI test runs this way, offscreen
# and on Xvfb (on-xvfb.sh comes here once its server runs). Without it a test
# would take whatever the machine offers: a desktop's bus with its input
# method and accessibility bus, a bus that D-Bus autolaunches for the test
# (dbus-x11) and leaves running, or no bus at all; Qt asks the bus for the
# accessibility bus and for an input method, so each of these takes a test
# down another path.
#
# The bus starts no services of the machine's: Qt's questions on it (for the
# accessibility bus, a tray, a portal) are answered "no such service", the
# same on every machine.
#
# With ORVELIN_DESKTOP=1 (scripts/checks/desktop.sh) the session is a
# desktop's instead: the bus starts the services the machine has, the
# accessibility bus (at-spi2-core) runs and is switched on as a screen reader
# switches it on, and fcitx5 runs as the input method that Qt's programs use
# (QT_IM_MODULE=fcitx). A test whose figures the input method's own heap
# would blur (the soak tests: fcitx5's Qt module keeps a little of every
# update it is sent) sets ORVELIN_DESKTOP_INPUT_METHOD=none and has the rest
# of the desktop.
set -euo pipefail

if (($# == 0)); then
    echo "usage: $0 COMMAND [ARGUMENTS...]" >&2
    exit 2
fi
command -v dbus-daemon >/dev/null ||
    { echo "on-session-bus: dbus-daemon is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
desktop=${ORVELIN_DESKTOP:-0}
input_method=${ORVELIN_DESKTOP_INPUT_METHOD:-fcitx5}

# Whether a process of the group is still running. One that has ended is
# left out: the services' parent is init by then, which may take a second or
# two to reap them, and kill -0 -- -GROUP would wait for that as well.
group_running() {
    local stat line fields
    for stat in /proc/[0-9]*/stat; do
        { read -r line <"$stat"; } 2>/dev/null || continue
        # After the command's name (which may hold blanks): state, parent, group.
        read -ra fields <<<"${line##*) }"
        [[ "${fields[2]}" == "$1" && "${fields[0]}" != Z ]] && return 0
    done
    return 1
}

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelin-bus.XXXXXX")
bus_pid=
input_method_pid=
cleanup() {
    local status=$?
    if [[ -n "$input_method_pid" ]]; then
        kill "$input_method_pid" 2>/dev/null || true
        wait "$input_method_pid" 2>/dev/null || true
    fi
    if [[ -n "$bus_pid" ]]; then
        # The bus leads a process group of its own, which the services it
        # started (and theirs: the accessibility bus's daemon and registry)
        # share.
        kill -TERM -- "-$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
        for _ in {1..250}; do
            group_running "$bus_pid" || break
            sleep 0.02
        done
        kill -KILL -- "-$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# What the session holds lives here, not in the user's folders: the bus's
# socket, the accessibility bus's (under XDG_RUNTIME_DIR), the input method's
# settings, Qt's; nor do the user's own settings reach the test.
mkdir -m 700 "$work/runtime" "$work/config" "$work/data" "$work/cache"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
# Whatever the surrounding session named: its buses, its input method, its
# accessibility settings.
unset DBUS_SESSION_BUS_ADDRESS DBUS_STARTER_ADDRESS DBUS_STARTER_BUS_TYPE AT_SPI_BUS_ADDRESS \
    QT_IM_MODULE QT_IM_MODULES XMODIFIERS GTK_IM_MODULE SDL_IM_MODULE \
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE

services=
if [[ "$desktop" == 1 ]]; then
    services='<standard_session_servicedirs/>'
fi
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  $services
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF

# The bus writes its address to the pipe once it takes clients; if it fails
# to start, the pipe closes with nothing in it. setsid gives it the process
# group that cleanup ends.
mkfifo "$work/address"
setsid dbus-daemon --nofork --nosyslog --config-file="$work/bus.conf" --print-address=3 \
    3>"$work/address" </dev/null >"$work/bus.log" 2>&1 &
bus_pid=$!
address=
read -r -t 60 address <"$work/address" || true
if [[ "$address" != unix:* ]]; then
    cat "$work/bus.log" >&2 || true
    echo "on-session-bus: dbus-daemon did not start" >&2
    exit 1
fi
export DBUS_SESSION_BUS_ADDRESS="$address"

if [[ "$desktop" == 1 ]]; then
    # As a screen reader does: the accessibility bus starts on the first
    # question, and Qt's programs then take part in it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null ||
        { echo "on-session-bus: the accessibility bus did not start (at-spi2-core)" >&2; exit 1; }
fi
if [[ "$desktop" == 1 && "$input_method" == fcitx5 ]]; then
    # Qt's programs find fcitx5 through its name on the bus; it takes the
    # name within a second or two, a minute on the slowest machine.
    fcitx5 --replace --keep </dev/null >"$work/fcitx5.log" 2>&1 &
    input_method_pid=$!
    waited=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 2>/dev/null |
        grep -q 'boolean true'; do
        if ! kill -0 "$input_method_pid" 2>/dev/null || ((waited++ >= 600)); then
            cat "$work/fcitx5.log" >&2
            echo "on-session-bus: fcitx5 did not take its name on the bus" >&2
            exit 1
        fi
        sleep 0.1
    done
    export QT_IM_MODULE=fcitx XMODIFIERS=@im=fcitx GTK_IM_MODULE=fcitx
fi

"$@"
