#!/usr/bin/env bash
# Start-up benchmark on Windows, under Wine: orvelin.exe against a bare Win32
# dialog with the same controls (bench/StartupFloorWin32.cpp), both cross-built
# with mingw-w64 and run in a fresh Wine prefix on a virtual X server of the
# run's own (scripts/wine-session.sh). The measuring is bench/startup.sh's
# (bench/StartupBench.cpp): from exec to the map of the window named
# "Orvelin", with the Wine loader's start counted alike for both; each
# program is closed through its window's close request and must end with
# status 0. Not measured: the start of the Wine server (started before the
# runs and kept running) and of Wine's services and desktop process (started
# by the warm-ups; the desktop process stays while each run follows the last
# within a second). Wine's start-up varies by tens of milliseconds from run
# to run on a busy machine: ask for more runs there.
#
#   bench/startup-windows.sh [--runs N] [--warmups N]
#
# Builds the measuring tool into build-bench/ (or $ORVELIN_BENCH_BUILD) and
# the Windows programs into build-bench-windows/ (or
# $ORVELIN_BENCH_WINDOWS_BUILD).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BENCH_BUILD:-$root/build-bench}
windows=${ORVELIN_BENCH_WINDOWS_BUILD:-$root/build-bench-windows}

"$root/scripts/deps.sh" xvfb libxcb1-dev libxcb-damage0-dev g++-mingw-w64-x86-64-posix wine64 wine \
    fonts-wine fonts-arphic-uming
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELIN_BUILD_TESTS=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target startup_bench
if [[ ! -f "$windows/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        --toolchain "$root/cmake/toolchains/mingw-w64-x86_64.cmake" -DORVELIN_BUILD_TESTS=OFF
fi
cmake --build "$windows" --parallel "$(nproc)" --target orvelin startup_floor_win32

work=$(mktemp -d)
# shellcheck source=../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
wine_use_prefix "$work/prefix"
cleanup() {
    wine_end_session
    rm -rf "$work"
}
trap cleanup EXIT
if ! wine_start_display "$work"; then
    echo "startup-windows.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
if ! wine_prepare_prefix "$work" >"$work/prefix.log" 2>&1; then
    cat "$work/prefix.log" >&2
    exit 1
fi
# The Wine server runs on between the runs, as it does on a desktop with
# other Windows programs.
wineserver -p

# The measuring tool starts a program by its path alone: each goes through
# Wine by a script of its name.
for program in "$windows/app/orvelin.exe" "$windows/bench/startup_floor_win32.exe"; do
    printf '#!/bin/sh\nexec wine "%s"\n' "$program" >"$work/$(basename "$program")"
    chmod +x "$work/$(basename "$program")"
done

echo "Start-up under $(wine --version) on Xvfb $DISPLAY, $(nproc) processors," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/startup_bench" "$@" "$work/orvelin.exe" "$work/startup_floor_win32.exe"
