#!/usr/bin/env bash
# Start-up benchmark: Orvelin against two floors, a bare Qt dialog with the
# same controls (bench/StartupFloor.cpp) in the face Orvelin's dialog is drawn
# in here (startup_floor_song) and in Qt's default face (startup_floor), all
# on the X11 platform of a virtual X server started for the run. Measures the
# time from exec to the map of the window named "Orvelin" and to the first
# drawing into it, and the resident memory one second after the map;
# alternates the three programs, two warm-ups each, then ten runs each, and
# prints the medians and the ratios to each floor, each beside the same ratio
# of the same-face floor to a second copy of itself run in the same rounds,
# which shows how far the ratios move when nothing differs. On a busy machine
# the medians of ten runs move by several per cent from one call to the next:
# ask for more runs there, and keep the run on a few processors of its own
# (taskset -c 12-14 bench/startup.sh ...).
#
#   bench/startup.sh [--runs N] [--warmups N]
#
# Builds what it needs (Release) into build-bench/, or into $ORVELIN_BENCH_BUILD.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BENCH_BUILD:-$root/build-bench}

"$root/scripts/deps.sh" xvfb libxcb1-dev libxcb-damage0-dev
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELIN_BUILD_TESTS=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target orvelin startup_floor startup_floor_song startup_bench

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -s "$work/display" ]]; then
    echo "startup.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
# A runtime folder of their own, as a desktop session gives its programs.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

echo "Start-up on Xvfb $DISPLAY, $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)"
programs=("$build/app/orvelin" "$build/bench/startup_floor_song" "$build/bench/startup_floor")
"$build/bench/startup_bench" "$@" "${programs[@]}"
