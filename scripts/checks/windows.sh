#!/usr/bin/env bash
# Windows, cross-built with mingw-w64 for 64-bit and for 32-bit Windows (the
# CMake presets "windows" and "windows32", the latter with doubles on the x87
# unit) and run under Wine, each build in a Wine prefix of its own kind
# (win64, win32): the program on the Win32 backend, its window tests and the
# behaviour tables on that backend (one binary at a time on the check's own
# display, in Wine's Chinese texts), and the parts that need no window
# system with their tests. The program must import only system DLLs. The
# builds also compile every portable file for 64-bit Windows and for 32-bit
# x86 on the x87 unit (cmake/PortableCompileCheck.cmake). Under a fresh Wine
# prefix and a virtual X server of its own it runs the Windows build's suite
# (the model's bit-pattern and near-miss tables, the number text cases that
# need no MPFR, the resources, and the Windows resources that the build
# writes from the same tables and windres compiles), then writes the model's
# results for a million generated designs, which must match those of an
# x86-64 Linux build line for line, as scripts/checks/cross.sh does for the
# other processors. Last, it builds the installer and the zip, installs the
# program with the installer, starts and ends it, and uninstalls it
# (scripts/checks/windows/installer.sh); once both builds have, installs
# each kind over the other in the 64-bit prefix (scripts/checks/windows/
# both-kinds.sh). Builds into build-windows and
# build-windows32 (each with its prefix, wineprefix, inside), the two side
# by side on a machine of four processors or more; the Linux side is the
# run's x86-64 reference (build-x86_64, shared with cross.sh and web.sh).
#
# Usage: scripts/checks/windows.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"

# 32-bit Wine comes from the i386 architecture's packages.
need g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine wine32:i386 \
    fonts-wine googletest xvfb fonts-arphic-uming diffutils nsis unzip zip xdotool icoutils locales

designs=$((1 << 20))

# shellcheck source=../wine-session.sh
source "$root/scripts/wine-session.sh"

# One Windows build and its checks, in a subshell of its own (its Wine
# prefix, its X server): check_build PRESET FOLDER WINEARCH OBJDUMP [CMAKE_ARG...]
check_build() (
    local preset=$1 dir=$2 arch=$3 objdump=$4
    local configure=("${@:5}")
    local build_started=$SECONDS
    check="windows ($preset)"
    # A Wine server that a test run left behind in the old prefix goes first.
    if [[ -d "$dir/wineprefix" ]]; then
        WINEPREFIX="$dir/wineprefix" wineserver -k 2>/dev/null || true
    fi
    step build
    fresh_build "$dir" --preset "$preset" -S "$root" "${configure[@]}"
    log="$dir/check.log"
    : >"$log"

    wine_use_prefix "$dir/wineprefix" "$arch"
    trap wine_end_session EXIT
    wine_start_display "$dir" || fail "Xvfb did not start within 20 s"

    # The prefix, made while the build runs.
    wine_prepare_prefix "$dir" >"$dir/prefix.log" 2>&1 &
    prefix_pid=$!

    built "$dir" "$log"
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
                fail "the executable's imports, see $log"
                ;;
        esac
    done
    if ! grep -q "^Subsystem[[:space:]].*(Windows GUI)" <<<"$headers"; then
        fail "orvelin.exe is not a program of the graphical subsystem, see $log"
    fi
    echo "   orvelin.exe: $(sed -n 's/.*file format //p' <<<"$headers" | head -n1)," \
        "$(stat -c %s "$exe") bytes; imports $(tr '\n' ' ' <<<"$imports")"

    if ! wait "$prefix_pid"; then
        cat "$dir/prefix.log" >>"$log"
        fail "the Wine prefix, see $log"
    fi
    # The registry file keeps names as \x escapes of their UTF-16 units.
    user_reg="$WINEPREFIX/user.reg"
    for entry in '"Managed"="N"' '"Decorated"="N"' '"\x5b8b\x4f53"="AR PL UMing CN"' \
        '"SimSun"="AR PL UMing CN"'; do
        if ! grep -qF "$entry" "$user_reg"; then
            echo "   $user_reg holds no $entry"
            fail "the Wine prefix's registry, see $log"
        fi
    done

    # What the font mapper picks by name: the Song face under both its names,
    # and Wine's own Tahoma from the prefix's fonts.
    fonts=$(wine "$dir/tests/wine/font_probe.exe" 宋体 SimSun Tahoma | tr -d '\r')
    for expected in $'宋体\t.*AR PL UMing CN' $'SimSun\t.*AR PL UMing CN' $'Tahoma\tWine Tahoma'; do
        if ! grep -q "^$expected" <<<"$fonts"; then
            printf '   the font mapper gives:\n%s\n' "$fonts"
            fail "the Wine prefix's fonts, see $log"
        fi
    done

    step "tests under Wine"
    if ! ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" >>"$log" 2>&1; then
        sed -n '/Start/,$p' "$log" | tail -n 60
        fail "tests, see $log"
    fi

    step "$designs designs against x86-64 Linux"
    # The Windows runtime writes its text output with CR LF.
    if ! wine "$dir/tests/model/model_results_dump.exe" "$designs" 2>>"$log" | tr -d '\r' \
        >"$dir/results.txt"; then
        fail "the designs' results could not be written, see $log"
    fi
    if ! cmp -s "$reference" "$dir/results.txt"; then
        echo "   first differences (Linux <, Windows >): V f B K OD ID H -> T"
        diff "$reference" "$dir/results.txt" | head -n 20 || true
        fail "results differ from x86-64 Linux, see $log"
    fi

    step "the installer and the zip"
    bash "$root/scripts/checks/windows/installer.sh" "$dir" "$log" || fail "the installer, see $log"
    echo "   $check: $((SECONDS - build_started)) s"
)

# The Linux side of the comparison, for both builds; then the two builds,
# side by side where the machine has the processors for it.
step "the x86-64 reference"
reference_results "$designs"
# The 32-bit build compiles the portable code on the x87 unit itself, so the
# 64-bit build leaves its copy of that out.
builds=("windows|$root/build-windows|win64|x86_64-w64-mingw32-objdump|-DORVELIN_PORTABLE_X87_CHECK=OFF"
    "windows32|$root/build-windows32|win32|i686-w64-mingw32-objdump")
pids=()
for entry in "${builds[@]}"; do
    IFS='|' read -r -a build <<<"$entry"
    if (($(nproc) >= 4)); then
        check_build "${build[@]}" &
        pids+=($!)
    else
        check_build "${build[@]}"
    fi
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
((status == 0)) || fail "see above"
# The two kinds' installers on one 64-bit Windows.
step "both kinds on 64-bit Windows"
bash "$root/scripts/checks/windows/both-kinds.sh" "$root/build-windows" "$root/build-windows32" \
    "$root/build-windows/check.log" || fail "the two kinds' installers, see $root/build-windows/check.log"
passed
