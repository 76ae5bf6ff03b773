#!/usr/bin/env bash
# Windows, cross-built with mingw-w64 for 64-bit and for 32-bit Windows (the
# CMake presets "windows" and "windows32", the latter with doubles on the x87
# unit) and run under Wine, each build in a Wine prefix of its own kind
# (win64, win32): the program on the Win32 backend, its window tests and the
# behaviour tables on that backend (one binary at a time on the check's own
# display, in Wine's Chinese texts), and the parts that need no window
# system with their tests. The program must import only system DLLs. The
# build also compiles every portable file for 64-bit Windows and for 32-bit
# x86 on the x87 unit (cmake/PortableCompileCheck.cmake). Under a fresh Wine
# prefix and a virtual X server of its own it runs the Windows build's suite
# (the model's bit-pattern and near-miss tables, the number text cases that
# need no MPFR, the resources, and the Windows resources that the build
# writes from the same tables and windres compiles), then writes the model's
# results for a million generated designs, which must match those of an
# x86-64 Linux build line for line, as scripts/checks/cross.sh does for the
# other processors. Last, it builds the installer and the zip, installs the
# program with the installer, starts and ends it, and uninstalls it
# (scripts/checks/windows/installer.sh). Builds into build-windows and
# build-windows32 (each with its prefix, wineprefix, inside) and
# build-windows-reference (the Linux side).
#
# Usage: scripts/checks/windows.sh [repo root]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)

# 32-bit Wine comes from the i386 architecture's packages.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    if ((EUID != 0)); then sudo dpkg --add-architecture i386; else dpkg --add-architecture i386; fi
fi
"$root/scripts/deps.sh" g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine wine32:i386 \
    fonts-wine googletest xvfb fonts-arphic-uming diffutils nsis unzip xdotool

designs=$((1 << 20))
jobs=$(nproc)
started=$SECONDS
reference="$root/build-windows-reference"

# shellcheck source=scripts/wine-session.sh
source "$root/scripts/wine-session.sh"

# One Windows build and its checks, in a subshell of its own (its Wine
# prefix, its X server): check_build PRESET FOLDER WINEARCH OBJDUMP
check_build() (
    local preset=$1 dir=$2 arch=$3 objdump=$4
    local build_started=$SECONDS
    # A Wine server that a test run left behind in the old prefix goes first.
    [[ -d "$dir/wineprefix" ]] && WINEPREFIX="$dir/wineprefix" wineserver -k 2>/dev/null || true
    rm -rf "$dir"
    mkdir -p "$dir"
    log="$dir/check.log"
    : >"$log"
    failed() {
        echo "== windows ($preset): FAILED ($1, see $log)"
        exit 1
    }

    wine_use_prefix "$dir/wineprefix" "$arch"
    trap wine_end_session EXIT
    wine_start_display "$dir" || failed "Xvfb did not start within 20 s"

    # The prefix, made while the build runs.
    wine_prepare_prefix "$dir" >"$dir/prefix.log" 2>&1 &
    prefix_pid=$!

    echo "-- windows ($preset): build"
    if ! { cmake --preset "$preset" -S "$root" && cmake --build "$dir" --parallel "$jobs"; } >>"$log" 2>&1; then
        grep -E "error|warning" "$log" | head -n 40 || tail -n 40 "$log"
        failed "build"
    fi
    # The program: one executable of the graphical subsystem that needs no DLL
    # beside it, only what every Windows has.
    exe="$dir/app/orvelin.exe"
    headers=$("$objdump" -p "$exe")
    imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers")
    for dll in $imports; do
        case "${dll,,}" in
            kernel32.dll | user32.dll | gdi32.dll | msvcrt.dll | ole32.dll | oleaut32.dll | oleacc.dll | \
                advapi32.dll | comctl32.dll | shell32.dll) ;;
            *)
                echo "   orvelin.exe imports $dll, which Windows does not ship"
                failed "the executable's imports"
                ;;
        esac
    done
    if ! grep -q "^Subsystem[[:space:]].*(Windows GUI)" <<<"$headers"; then
        failed "orvelin.exe is not a program of the graphical subsystem"
    fi
    echo "   orvelin.exe: $(sed -n 's/.*file format //p' <<<"$headers" | head -n1)," \
        "$(stat -c %s "$exe") bytes; imports $(echo $imports)"

    if ! wait "$prefix_pid"; then
        cat "$dir/prefix.log" >>"$log"
        failed "the Wine prefix"
    fi
    # The registry file keeps names as \x escapes of their UTF-16 units.
    user_reg="$WINEPREFIX/user.reg"
    for entry in '"Managed"="N"' '"Decorated"="N"' '"\x5b8b\x4f53"="AR PL UMing CN"' \
        '"SimSun"="AR PL UMing CN"'; do
        if ! grep -qF "$entry" "$user_reg"; then
            echo "   $user_reg holds no $entry"
            failed "the Wine prefix's registry"
        fi
    done

    # What the font mapper picks by name: the Song face under both its names,
    # and Wine's own Tahoma from the prefix's fonts.
    fonts=$(wine "$dir/tests/wine/font_probe.exe" 宋体 SimSun Tahoma | tr -d '\r')
    for expected in $'宋体\t.*AR PL UMing CN' $'SimSun\t.*AR PL UMing CN' $'Tahoma\tWine Tahoma'; do
        if ! grep -q "^$expected" <<<"$fonts"; then
            printf '   the font mapper gives:\n%s\n' "$fonts"
            failed "the Wine prefix's fonts"
        fi
    done

    echo "-- windows ($preset): tests under Wine"
    if ! ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" >>"$log" 2>&1; then
        sed -n '/Start/,$p' "$log" | tail -n 60
        failed "tests"
    fi

    echo "-- windows ($preset): $designs designs against x86-64 Linux"
    # The Windows runtime writes its text output with CR LF.
    linux_dump=("$reference/model_results_dump" "$designs")
    windows_dump() {
        wine "$dir/tests/model/model_results_dump.exe" "$designs" | tr -d '\r'
    }
    if ! cmp -s <("${linux_dump[@]}") <(windows_dump); then
        echo "   first differences (Linux <, Windows >): V f B K OD ID H -> T"
        diff <("${linux_dump[@]}") <(windows_dump) | head -n 20 || true
        failed "results differ from x86-64 Linux"
    fi

    echo "-- windows ($preset): the installer and the zip"
    bash "$root/scripts/checks/windows/installer.sh" "$dir" "$log" || failed "the installer"
    echo "   windows ($preset): $((SECONDS - build_started)) s"
)

# The Linux side of the comparison, for both builds: the model and the dump
# alone.
rm -rf "$reference"
mkdir -p "$reference"
if ! { cmake -S "$root/tests/model/cross" -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$reference" --parallel "$jobs" --target model_results_dump; } >"$reference/build.log" 2>&1; then
    tail -n 40 "$reference/build.log"
    echo "== windows: FAILED (the Linux reference build, see $reference/build.log)"
    exit 1
fi
check_build windows "$root/build-windows" win64 x86_64-w64-mingw32-objdump
check_build windows32 "$root/build-windows32" win32 i686-w64-mingw32-objdump
echo "== windows: passed ($((SECONDS - started)) s)"
