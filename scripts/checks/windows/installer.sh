#!/usr/bin/env bash
# The Windows installer and zip, end to end under Wine; a part of
# scripts/checks/windows.sh, which calls it after its tests, in its own fresh
# Wine prefix (WINEPREFIX, prepared) and on its own X server (DISPLAY).
#
# Builds both packages with cpack in the Windows build, checks that the zip
# holds the program alone, in a folder named after the package, and that
# both hold the program the build made. Runs the installer silently, then
# checks what it installed: the program and the uninstaller in
# Program Files\Orvelin, the Start-menu shortcut "Orvelin" to the program
# (and the uninstaller's), and the installed programs' entry with its name,
# version, publisher, icon, uninstall command, contact, size, and NoModify
# and NoRepair as numbers. Starts the program through its shortcut and waits
# for its window "Orvelin"; an uninstall while it runs must fail with a
# non-zero status and change nothing; then presses Escape and expects exit
# status 0. Uninstalls silently, waits for the Wine server to end (the
# uninstaller runs on from a copy of itself), and compares the prefix's files
# and registry with what they were before the install: nothing may be left
# but NSIS's copy of the uninstaller in the user's Temp folder, which it
# leaves for Windows to delete at the next restart.
#
# The installer is the build's own kind of program (64-bit for the 64-bit
# build, 32-bit for the 32-bit one); its first page's title is checked too.
#
# Usage: scripts/checks/windows/installer.sh BUILD_DIR LOG
# Prints its steps and what failed; the tools' output goes to LOG.
# shellcheck source=../../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/common.sh"
dir=$1
log=$2
window_timeout=30  # seconds for the installed program's window to be shown
exit_timeout=10    # seconds for the program to end after Escape

# Wine makes a desktop menu entry on the host for every shortcut a program
# creates; the installer's must stay inside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

work="$dir/installer-check"
rm -rf "$work"
mkdir -p "$work"
program_pid=

fail() {
    echo "   installer: $*"
    exit 1
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
stop_program() {
    [[ -z "$program_pid" ]] || program_ended || kill -KILL "$program_pid" 2>/dev/null || true
    stop "$program_pid"
}
at_exit stop_program

# The machine a PE file is built for, in hex: 8664 for x86-64, 014c for
# 32-bit x86.
pe_machine() {
    local header
    header=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tx2 -j$((header + 4)) -N2 "$1" | tr -d ' '
}

kib() {
    echo "$(($(stat -c %s "$1") / 1024)) KiB"
}

# What Wine writes into the registry by itself whenever a program starts:
# from the locale it is started in (the tests before run in Chinese, this
# check in the C locale), the keyboard layout, the fonts that stand in for
# others and their code pages; and the display driver's date. These keys
# and values are left out of the comparison.
wine_own_keys='[Keyboard Layout\\Preload]
[Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]
[Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
[Software\\Wine\\Fonts]
[System\\CurrentControlSet\\Control\\FontAssoc\\Associated Charset]
[System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]'
wine_own_values='"DriverDateData"'
# And NSIS's copy of the uninstaller, with its folder in the user's Temp
# folder, which the uninstaller asks Windows to delete at the next restart
# (Wine keeps the request, as Windows does, in PendingFileRenameOperations).
nsis_copy='^\./users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un\.exe)?$'
nsis_values='"PendingFileRenameOperations"'

# The prefix as files and registry, for the comparison after the uninstall:
# every path under drive_c, and the registry's keys and values (but those
# above) without the times Wine stamps on them. The registry reaches its
# files only when the server has ended.
snapshot() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort | grep -Ev "$nsis_copy") >"$work/$1.files"
    local hive
    for hive in system user userdef; do
        sed -E 's/^(\[.*\]) [0-9]+$/\1/; /^#time=/d' "$WINEPREFIX/$hive.reg"
    done | skip_keys="$wine_own_keys" skip_values="$wine_own_values"$'\n'"$nsis_values" awk '
        BEGIN {
            split(ENVIRON["skip_keys"], list, "\n"); for (i in list) skip_key[list[i]] = 1
            split(ENVIRON["skip_values"], list, "\n"); for (i in list) skip_value[list[i]] = 1
        }
        /^\[/ { skipping = ($0 in skip_key) }
        skipping { next }
        { name = $0; sub(/=.*/, "", name) }
        !(name in skip_value) { print }
    ' >"$work/$1.registry"
}

# A value of a registry key, as reg.exe prints it.
registry_value() {
    { wine reg query "$1" /v "$2" "${registry_view[@]}" 2>>"$log" || true; } | tr -d '\r' |
        sed -n "s/^    $2    REG_[A-Z_]*    //p"
}

echo "   installer: cpack"
rm -f "$dir"/orvelin-*-win*.exe "$dir"/orvelin-*-win*.zip
(cd "$dir" && cpack -G "NSIS;ZIP") >>"$log" 2>&1 || fail "cpack could not build the packages"
version=$(head -n1 "$dir/windows-resources/version")
program="$dir/app/orvelin.exe"
machine=$(pe_machine "$program")
# The registry's view of the program's kind: "wine reg" may run the 32-bit
# reg.exe in a 64-bit prefix.
case $machine in
    8664) kind=win64 registry_view=(/reg:64) ;;
    014c) kind=win32 registry_view=() ;;
    *) fail "orvelin.exe is built for machine $machine" ;;
esac
package="orvelin-$version-$kind"
installer="$dir/$package.exe"
zip="$dir/$package.zip"
[[ -s "$installer" && -s "$zip" ]] || fail "cpack did not write $package.exe and $package.zip"
[[ "$(pe_machine "$installer")" == "$machine" ]] || fail "the installer is not built for machine $machine"

listing=$(unzip -Z1 "$zip")
[[ "$listing" == "$package/orvelin.exe" ]] ||
    fail "the zip should hold $package/orvelin.exe alone, it holds: $listing"
unzip -p "$zip" "$package/orvelin.exe" | cmp -s - "$program" ||
    fail "the zip's orvelin.exe is not the one the build made"

# Its pages are Chinese, and the title is the language's own ("Orvelin 安装"),
# without the blank that each page of NSIS's Modern UI appends. The installer
# is then ended with the prefix's server, before anything is installed (what
# it unpacked into Temp stays in both snapshots below).
echo "   installer: its first page"
wine "$installer" >>"$log" 2>&1 &
installer_pid=$!
page=$(timeout "$window_timeout" xdotool search --sync --onlyvisible --name '^Orvelin' | head -n1) || true
title=
[[ -z "$page" ]] || title=$(xdotool getwindowname "$page")
wineserver -k 2>/dev/null || true
wait "$installer_pid" 2>/dev/null || true
[[ -n "$page" ]] || fail "no installer window within $window_timeout s"
[[ "$title" == "Orvelin 安装" ]] || fail "the installer's title is \"$title\", not \"Orvelin 安装\""

snapshot before

echo "   installer: install with /S"
wine "$installer" /S >>"$log" 2>&1 || fail "the installer ended with status $?"
folder="$WINEPREFIX/drive_c/Program Files/Orvelin"
programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvelin"
installed=$(cd "$folder" 2>/dev/null && ls) || true
[[ "$installed" == $'Uninstall.exe\norvelin.exe' ]] ||
    fail "Program Files\\Orvelin should hold orvelin.exe and Uninstall.exe, it holds: $installed"
cmp -s "$folder/orvelin.exe" "$program" || fail "the installed orvelin.exe is not the one the build made"
shortcuts=$(cd "$programs" 2>/dev/null && ls) || true
[[ "$shortcuts" == $'Orvelin.lnk\nUninstall.lnk' ]] ||
    fail "the Start menu's folder Orvelin should hold Orvelin.lnk and Uninstall.lnk, it holds: $shortcuts"
grep -qaF 'C:\Program Files\Orvelin\orvelin.exe' "$programs/Orvelin.lnk" ||
    fail "the shortcut Orvelin does not lead to C:\\Program Files\\Orvelin\\orvelin.exe"

entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelin'
while IFS='|' read -r name expected; do
    value=$(registry_value "$entry" "$name")
    [[ "$value" == "$expected" ]] ||
        fail "the installed programs' entry has $name \"$value\", not \"$expected\""
done <<EOF
DisplayName|Orvelin
DisplayVersion|$version
Publisher|Orvelin developers
DisplayIcon|C:\\Program Files\\Orvelin\\orvelin.exe
UninstallString|"C:\\Program Files\\Orvelin\\Uninstall.exe"
Contact|orvelin@example.com
NoModify|0x1
NoRepair|0x1
EstimatedSize|$(printf '0x%x' $((($(stat -c %s "$folder/orvelin.exe") + $(stat -c %s "$folder/Uninstall.exe")) / 1024)))
EOF
for name in NoModify NoRepair EstimatedSize; do
    wine reg query "$entry" /v "$name" "${registry_view[@]}" 2>>"$log" | tr -d '\r' |
        grep -q "    REG_DWORD    " ||
        fail "the installed programs' entry has $name not as a number (REG_DWORD)"
done

echo "   installer: start the installed program from its shortcut"
wine start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Orvelin\Orvelin.lnk' \
    >>"$log" 2>&1 &
program_pid=$!
window=$(timeout "$window_timeout" xdotool search --sync --onlyvisible --name '^Orvelin$' |
    head -n1) || true
[[ -n "$window" ]] || fail "no window \"Orvelin\" within $window_timeout s"

# While it runs, the uninstaller (in place, as the installer runs an old
# version's, so that its status is its own) must fail and change nothing.
# The folder is given by its short name: the uninstaller takes the rest of
# its command line after _?= as it is, and Wine would quote a blank.
echo "   installer: uninstall with /S while the program runs"
program_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./users -prune -o -print | LC_ALL=C sort)
}
program_files >"$work/running.files"
status=0
wine "$folder/Uninstall.exe" /S '_?=C:\PROGRA~1\Orvelin' >>"$log" 2>&1 || status=$?
((status != 0)) || fail "the uninstaller ended with status 0 while the program ran"
program_files | cmp -s - "$work/running.files" ||
    fail "the uninstaller changed the files while the program ran"
[[ "$(registry_value "$entry" DisplayName)" == Orvelin ]] ||
    fail "the uninstaller removed the installed programs' entry while the program ran"

echo "   installer: end the program with Escape"
timeout 10 xdotool windowfocus --sync "$window" || true
xdotool key Escape
wait_for "$exit_timeout" program_ended || fail "the program did not end within $exit_timeout s of Escape"
status=0
wait "$program_pid" || status=$?
program_pid=
((status == 0)) || fail "the program ended with status $status after Escape"

echo "   installer: uninstall with /S"
wine "$folder/Uninstall.exe" /S >>"$log" 2>&1 || fail "the uninstaller ended with status $?"
# The uninstaller has copied itself to the Temp folder and runs on from there:
# it is done when the Wine server ends.
snapshot after

left_files=$(LC_ALL=C comm -13 "$work/before.files" "$work/after.files")
gone_files=$(LC_ALL=C comm -23 "$work/before.files" "$work/after.files")
left_registry=$(diff "$work/before.registry" "$work/after.registry" | grep '^[<>]' || true)
if [[ -n "$left_files$gone_files" ]]; then
    [[ -z "$left_files" ]] || printf '   left in drive_c:\n%s\n' "$left_files"
    [[ -z "$gone_files" ]] || printf '   gone from drive_c:\n%s\n' "$gone_files"
    fail "the uninstall does not give back the prefix's files as they were"
fi
if [[ -n "$left_registry" ]]; then
    printf '   registry before (<) and after (>):\n%s\n' "$left_registry" | head -n 40
    fail "the uninstall does not give back the registry as it was"
fi

echo "   installer: $(basename "$installer") $(kib "$installer"), $(basename "$zip") $(kib "$zip");" \
    "installed, started, ended and uninstalled with nothing left ($((SECONDS - started)) s)"
