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
# to run on a busy machine: ask for more runs there. The floor runs twice in
# each round, and each ratio is printed beside the floor's ratio to itself.
#
#   bench/startup-windows.sh [--win32] [--runs N] [--warmups N]
#
# The 64-bit programs by default, in a 64-bit prefix; with --win32 the 32-bit
# ones, in a 32-bit prefix. Builds the measuring tool into build-bench/ (or
# $ORVELIN_BENCH_BUILD) and the Windows programs into build-bench-windows/
# or build-bench-windows32/ (or $ORVELIN_BENCH_WINDOWS_BUILD).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ORVELIN_BENCH_BUILD:-$root/build-bench}

arch=win64
if [[ "${1:-}" == --win32 ]]; then
    arch=win32
    shift
fi
if [[ $arch == win32 ]]; then
    windows=${ORVELIN_BENCH_WINDOWS_BUILD:-$root/build-bench-windows32}
    toolchain=mingw-w64-i686
    packages=(g++-mingw-w64-i686-posix wine wine32:i386)
    # Debian's wine starts the 32-bit loader when it is installed.
    loader=wine
else
    windows=${ORVELIN_BENCH_WINDOWS_BUILD:-$root/build-bench-windows}
    toolchain=mingw-w64-x86_64
    packages=(g++-mingw-w64-x86-64-posix wine64 wine)
    # The 64-bit loader itself: where the 32-bit one is installed too,
    # Debian's wine starts that one, which hands a 64-bit program to a new
    # process through start.exe, and the window's process is then not the
    # one started here.
    loader=wine
    if [[ -x /usr/lib/wine/wine64 ]]; then
        loader=/usr/lib/wine/wine64
    fi
fi

"$root/scripts/deps.sh" xvfb libxcb1-dev libxcb-damage0-dev "${packages[@]}" fonts-wine \
    fonts-arphic-uming
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELIN_BUILD_TESTS=OFF
fi
cmake --build "$build" --parallel "$(nproc)" --target startup_bench
if [[ ! -f "$windows/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        --toolchain "$root/cmake/toolchains/$toolchain.cmake" -DORVELIN_BUILD_TESTS=OFF
fi
cmake --build "$windows" --parallel "$(nproc)" --target orvelin startup_floor_win32

work=$(mktemp -d)
# shellcheck source=../scripts/wine-session.sh
source "$root/scripts/wine-session.sh"
wine_use_prefix "$work/prefix" "$arch"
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
    printf '#!/bin/sh\nexec %s "%s"\n' "$loader" "$program" >"$work/$(basename "$program")"
    chmod +x "$work/$(basename "$program")"
done

echo "Start-up under $(wine --version) on Xvfb $DISPLAY, $(nproc) processors," \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/startup_bench" "$@" "$work/orvelin.exe" "$work/startup_floor_win32.exe"
