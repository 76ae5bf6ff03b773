#!/usr/bin/env bash
# The Windows installer and zip, end to end under Wine; a part of
# scripts/checks/windows.sh, which calls it after its tests, in its own fresh
# Wine prefix (WINEPREFIX, prepared) and on its own X server (DISPLAY).
#
# Builds both packages with cpack in the Windows build, checks that the zip
# holds the program alone, in a folder named after the package, and that
# both hold the program the build made; that the installer carries a
# version record in Chinese (PRC) with the product's name, version and
# copyright; and that the program linked again and packaged again gives the
# same bytes. Then, the installer's first page's title (the language's own,
# "Orvelin 安装"), and:
#
# In Program Files\Orvelin, installed silently: the program and the
# uninstaller (with the same version record), the Start-menu shortcuts
# "Orvelin" and "卸载 Orvelin", and the installed programs' entry with its
# values. The program started through its shortcut; the uninstall must then
# fail and change nothing, silent (status 2), and through its pages when the
# program is started after the uninstaller's first page (its message, then
# 取消: the page stopped, titled without a blank); and silent while a file
# is held open so that it cannot be deleted. The installer run again and
# cancelled on its first page after 是 leaves the install whole. The silent
# uninstall, as the entry's QuietUninstallString gives it, then ends with 0
# (or 3010 where its own file goes at the next restart: Wine lets no running
# program's file be moved, Windows does) and gives back the prefix's files
# and registry as they were (after the restart, for 3010): nothing may be
# left but the copies of the uninstaller in the user's Temp folder, which it
# leaves for Windows to delete at the next restart.
#
# In a Chinese folder with blanks, C:\我的 软件\变压器 工具 (测试), in the
# Chinese locale (made here, in the build, where the system has none): the
# install, an upgrade that keeps the folder, the program started through
# its shortcut, and the uninstall, which removes the folders the installer
# made: the prefix as it was.
#
# The installer is the build's own kind of program (64-bit for the 64-bit
# build, 32-bit for the 32-bit one).
#
# Usage: scripts/checks/windows/installer.sh BUILD_DIR LOG
# Prints its steps and what failed; the tools' output goes to LOG.
# shellcheck source=../../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/common.sh"
dir=$1
log=$2
exit_timeout=10 # seconds for the program to end after Escape
work="$dir/installer-check"
rm -rf "$work"
mkdir -p "$work"
registry_view=()
# shellcheck source=prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"
program_pid=
holder_pid=

fail() {
    echo "   installer: $*"
    exit 1
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
stop_program() {
    [[ -z "$program_pid" ]] || program_ended || kill -KILL "$program_pid" 2>/dev/null || true
    stop "$program_pid" "$holder_pid"
    # No installer page, message box or program outlives the check.
    wineserver -k 2>/dev/null || true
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

# A text of a PE file's version record: version_text FILE KEY. The record
# is UTF-16; each key and each text ends in a zero, the text after the key.
version_text() {
    wrestool -x --raw -t16 "$1" 2>>"$log" | iconv -f UTF-16LE -t UTF-8 2>>"$log" | tr '\0' '\n' |
        awk -v key="$2" 'found && NF { print; exit } $0 ~ key "$" { found = 1 }'
}
# The version record, in Chinese (PRC), 2052, with the product's texts.
check_version_record() {
    local file=$1 key expected value
    [[ -n "$(wrestool -l -t16 -L2052 "$1" 2>>"$log")" ]] ||
        fail "$(basename "$file") has no version record in language 2052"
    while IFS='|' read -r key expected; do
        value=$(version_text "$file" "$key")
        [[ "$value" == "$expected" ]] ||
            fail "$(basename "$file")'s version record has $key \"$value\", not \"$expected\""
    done <<EOF
ProductName|Orvelin
ProductVersion|$version
FileVersion|$version
FileDescription|Orvelin 安装和卸载程序
CompanyName|Orvelin developers
LegalCopyright|$(sed -n 2p "$dir/windows-resources/version")
EOF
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

check_version_record "$installer"

# The same bytes, once the program is linked again (a new file, written now)
# and both are packaged again.
echo "   installer: packaged again"
mkdir -p "$work/first"
cp "$installer" "$zip" "$work/first/"
rm -f "$program"
cmake --build "$dir" --target orvelin >>"$log" 2>&1 || fail "the program could not be linked again"
(cd "$dir" && cpack -G "NSIS;ZIP") >>"$log" 2>&1 || fail "cpack could not build the packages again"
for file in "$installer" "$zip"; do
    cmp -s "$file" "$work/first/$(basename "$file")" ||
        fail "$(basename "$file") built again differs from the first"
done

# Its pages are Chinese, and the title is the language's own ("Orvelin 安装"),
# without the blank that each page of NSIS's Modern UI appends. The installer
# is then ended with the prefix's server, before anything is installed (what
# it unpacked into Temp stays in both snapshots below).
echo "   installer: its first page"
wine "$installer" >>"$log" 2>&1 &
installer_pid=$!
page=$(wait_window '^Orvelin 安装$')
title=
[[ -n "$page" ]] || ! visible_window '^Orvelin' || title=$(xdotool getwindowname "$found_window")
wineserver -k 2>/dev/null || true
wait "$installer_pid" 2>/dev/null || true
[[ -n "$page" ]] || fail "no installer window \"Orvelin 安装\" within $window_timeout s (\"$title\")"

snapshot before

entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelin'
programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvelin"
# The files outside the users' folders (where Temp is), for "nothing changed".
program_files() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./users -prune -o -print | LC_ALL=C sort)
}
# Nothing changed since program_files wrote $work/NAME.files, and the entry
# is there: unchanged WHAT.
unchanged() {
    program_files | cmp -s - "$work/$1.files" || fail "$2 changed the files"
    [[ "$(registry_value "$entry" DisplayName)" == Orvelin ]] ||
        fail "$2 removed the installed programs' entry"
}
# The installer's command line as Windows gives it to the installer.
installer_command="\"$(winepath -w "$installer")\" /S"
# The entry's silent uninstall, run as Windows runs it; the status printed.
quiet_uninstall() {
    local command
    command=$(registry_value "$entry" QuietUninstallString)
    [[ -n "$command" ]] || fail "the installed programs' entry has no QuietUninstallString"
    run_command "$command"
}
# start_program [COMMAND...]: through its shortcut, with wine run by COMMAND
# (env with a locale, say).
start_program() {
    "$@" wine start /wait "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Orvelin\\Orvelin.lnk" \
        >>"$log" 2>&1 &
    program_pid=$!
    window=$(wait_window '^Orvelin$')
    [[ -n "$window" ]] || fail "no window \"Orvelin\" within $window_timeout s of its shortcut"
}
end_program() {
    press Orvelin 2
    wait_for "$exit_timeout" program_ended || fail "the program did not end within $exit_timeout s"
    local status=0
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

echo "   installer: install with /S"
status=$(run_command "$installer_command")
[[ "$status" == 0 ]] || fail "the installer ended with status $status"
folder="$WINEPREFIX/drive_c/Program Files/Orvelin"
installed=$(cd "$folder" 2>/dev/null && ls) || true
[[ "$installed" == $'Uninstall.exe\norvelin.exe' ]] ||
    fail "Program Files\\Orvelin should hold orvelin.exe and Uninstall.exe, it holds: $installed"
cmp -s "$folder/orvelin.exe" "$program" || fail "the installed orvelin.exe is not the one the build made"
check_version_record "$folder/Uninstall.exe"
shortcuts=$(cd "$programs" 2>/dev/null && ls) || true
[[ "$shortcuts" == $'Orvelin.lnk\n卸载 Orvelin.lnk' ]] ||
    fail "the Start menu's folder Orvelin should hold Orvelin.lnk and 卸载 Orvelin.lnk, it holds: $shortcuts"
grep -qaF 'C:\Program Files\Orvelin\orvelin.exe' "$programs/Orvelin.lnk" ||
    fail "the shortcut Orvelin does not lead to C:\\Program Files\\Orvelin\\orvelin.exe"

while IFS='|' read -r name expected; do
    value=$(registry_value "$entry" "$name")
    [[ "$value" == "$expected" ]] ||
        fail "the installed programs' entry has $name \"$value\", not \"$expected\""
done <<EOF
DisplayName|Orvelin
DisplayVersion|$version
Publisher|Orvelin developers
DisplayIcon|C:\\Program Files\\Orvelin\\orvelin.exe
InstallLocation|C:\\Program Files\\Orvelin
UninstallString|"C:\\Program Files\\Orvelin\\Uninstall.exe"
QuietUninstallString|"C:\\Program Files\\Orvelin\\Uninstall.exe" /S _?=C:\\Program Files\\Orvelin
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

# While the program runs, the uninstall must fail and change nothing.
echo "   installer: uninstall with /S while the program runs"
start_program
program_files >"$work/installed.files"
status=$(quiet_uninstall)
[[ "$status" == 2 ]] || fail "the uninstaller ended with status $status, not 2, while the program ran"
unchanged installed "the uninstaller, while the program ran,"

# The uninstaller started first, its first page shown, then the program:
# 卸载 must find the program, say so, and on 取消 stop with nothing removed,
# its page titled as the others.
echo "   installer: uninstall through its pages, the program started after them"
end_program
wine "$folder/Uninstall.exe" >>"$log" 2>&1 &
[[ -n "$(wait_window '^Orvelin 卸载$')" ]] || fail "no uninstaller page within $window_timeout s"
start_program
press 'Orvelin 卸载' 1
two_windows() { (($(xdotool search --onlyvisible --name '^Orvelin$' 2>/dev/null | wc -l) == 2)); }
wait_for "$window_timeout" two_windows ||
    fail "the uninstaller said nothing of the running program within $window_timeout s"
press Orvelin 2 'Orvelin 卸载'
stopped() { visible_window '^Orvelin 卸载$' && ! two_windows; }
wait_for "$window_timeout" stopped || fail "the uninstaller's page did not stop after 取消"
unchanged installed "the uninstaller, the program started after its first page,"
visible_window '^Orvelin 卸载$' || fail "the stopped uninstaller's title is not \"Orvelin 卸载\""
press 'Orvelin 卸载' 2
end_program

# A file that cannot be deleted (held open by another program) stops a
# silent uninstall with status 2, and nothing else is removed.
echo "   installer: uninstall with /S while the program's file is held"
mkfifo "$work/hold"
wine "$tools/file_holder.exe" 'C:\Program Files\Orvelin\orvelin.exe' <"$work/hold" \
    >"$work/held" 2>>"$log" &
holder_pid=$!
exec {hold}>"$work/hold"
held() { grep -q held "$work/held"; }
wait_for "$window_timeout" held || fail "the file holder did not hold the program's file"
status=$(quiet_uninstall)
[[ "$status" == 2 ]] || fail "the uninstaller ended with status $status, not 2, with a file it could not delete"
unchanged installed "the uninstaller, with a file it could not delete,"
exec {hold}>&-
wait "$holder_pid" || fail "the file holder ended with status $?"
holder_pid=

# The installer run again (an upgrade), 是, then 取消 on its first page and
# 是 to leave: the install stays whole.
echo "   installer: an upgrade cancelled on its first page"
wine "$installer" >>"$log" 2>&1 &
installer_pid=$!
[[ -n "$(wait_window '^Orvelin$')" ]] || fail "the installer did not ask about the installed version"
press Orvelin 6
[[ -n "$(wait_window '^Orvelin 安装$')" ]] || fail "no installer page after 是"
press 'Orvelin 安装' 2
[[ -n "$(wait_window '^Orvelin$')" ]] || fail "the installer did not ask whether to leave"
press Orvelin 6 'Orvelin 安装'
installer_ended() { ! kill -0 "$installer_pid" 2>/dev/null; }
wait_for "$window_timeout" installer_ended || fail "the installer did not end after 取消"
unchanged installed "the upgrade cancelled on its first page"

echo "   installer: uninstall with /S"
status=$(quiet_uninstall)
uninstalled "$status"
snapshot after
same_as_before before after "the uninstall"

# The Chinese locale that Wine takes its file names and the shortcuts' from.
locales="$work/locales"
mkdir -p "$locales"
localedef -i zh_CN -f UTF-8 "$locales/zh_CN.UTF-8" >>"$log" 2>&1 ||
    fail "the locale zh_CN.UTF-8 could not be made"
chinese=(env LOCPATH="$locales" LC_ALL=zh_CN.UTF-8)
# reg.exe prints in the console's code page, there GBK.
chinese_registry_value() {
    { "${chinese[@]}" wine reg query "$1" /v "$2" "${registry_view[@]}" 2>>"$log" || true; } |
        iconv -f GB18030 -t UTF-8 | tr -d '\r' | sed -n "s/^    $2    REG_[A-Z_]*    //p"
}

echo "   installer: install to a Chinese folder with blanks, then upgrade"
# What Wine writes from the locale (code pages, the time zone's names) is
# written before the comparison's first snapshot.
"${chinese[@]}" wine cmd /c exit >>"$log" 2>&1
snapshot before-chinese
chinese_folder='C:\我的 软件\变压器 工具 (测试)'
status=$("${chinese[@]}" wine "$tools/run_command.exe" "$installer_command /D=$chinese_folder" |
    tr -d '\r')
[[ "$status" == 0 ]] || fail "the installer ended with status $status"
unix_folder="$WINEPREFIX/drive_c/我的 软件/变压器 工具 (测试)"
for round in install upgrade; do
    installed=$(cd "$unix_folder" 2>/dev/null && ls) || true
    [[ "$installed" == $'Uninstall.exe\norvelin.exe' ]] ||
        fail "after the $round, $chinese_folder should hold orvelin.exe and Uninstall.exe, it holds: $installed"
    [[ "$(chinese_registry_value "$entry" InstallLocation)" == "$chinese_folder" ]] ||
        fail "after the $round, the entry's folder is not $chinese_folder"
    [[ "$round" == upgrade ]] && break
    # The installer again, silent, without a folder: it keeps this one.
    status=$("${chinese[@]}" wine "$tools/run_command.exe" "$installer_command" | tr -d '\r')
    [[ "$status" == 0 ]] || fail "the upgrade ended with status $status"
done
[[ ! -e "$folder" ]] || fail "the upgrade installed into Program Files\\Orvelin"
# The shortcut leads there: the program starts from it.
start_program "${chinese[@]}"
end_program
"${chinese[@]}" wine "$unix_folder/Uninstall.exe" /S >>"$log" 2>&1 ||
    fail "the uninstaller ended with status $?"
snapshot after-chinese
same_as_before before-chinese after-chinese "the uninstall from the Chinese folder"

echo "   installer: $(basename "$installer") $(kib "$installer"), $(basename "$zip") $(kib "$zip");" \
    "installed, upgraded, started, ended and uninstalled with nothing left ($((SECONDS - started)) s)"
