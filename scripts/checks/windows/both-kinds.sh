#!/usr/bin/env bash
# The 32-bit and the 64-bit installer on one 64-bit Windows, under Wine; a
# part of scripts/checks/windows.sh, which calls it once both builds have
# passed their checks (and made their installers), in the 64-bit build's
# Wine prefix, on an X server of its own.
#
# One Orvelin per machine: the 32-bit installer, then the 64-bit one, then
# the 32-bit one again, each silent, each replacing the other kind's
# install (which keeps its entry in the other registry view): after each,
# one entry, in the view of the kind installed, one program in its Program
# Files, one Start-menu folder whose shortcut starts it. The silent
# uninstall then gives back the prefix as it was.
#
# Usage: scripts/checks/windows/both-kinds.sh BUILD64 BUILD32 LOG
# shellcheck source=../../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../lib/common.sh"
dir=$1
build32=$2
log=$3
work="$dir/both-kinds-check"
rm -rf "$work"
mkdir -p "$work"
registry_view=()
# shellcheck source=prefix.sh
source "$(dirname "${BASH_SOURCE[0]}")/prefix.sh"
# shellcheck source=../../wine-session.sh
source "$root/scripts/wine-session.sh"

fail() {
    echo "   both kinds: $*"
    exit 1
}

wine_use_prefix "$dir/wineprefix" win64
wine_start_display "$work" || fail "Xvfb did not start within 20 s"
at_exit wine_end_session

version=$(head -n1 "$dir/windows-resources/version")
entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelin'
programs="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvelin"
declare -A installer=([win64]="$dir/orvelin-$version-win64.exe" [win32]="$build32/orvelin-$version-win32.exe")
declare -A view=([win64]=/reg:64 [win32]=/reg:32)
declare -A folder=([win64]='C:\Program Files\Orvelin' [win32]='C:\Program Files (x86)\Orvelin')
declare -A other=([win64]=win32 [win32]=win64)

# What Wine writes from the locale (the check before ended in Chinese) is
# written before the comparison's first snapshot.
wine cmd /c exit >>"$log" 2>&1
snapshot before
for kind in win32 win64 win32; do
    echo "   both kinds: the $kind installer"
    status=$(run_command "\"$(winepath -w "${installer[$kind]}")\" /S")
    [[ "$status" == 0 ]] || fail "the $kind installer ended with status $status"
    registry_view=("${view[$kind]}")
    [[ "$(registry_value "$entry" InstallLocation)" == "${folder[$kind]}" ]] ||
        fail "after the $kind installer, its entry does not give ${folder[$kind]}"
    registry_view=("${view[${other[$kind]}]}")
    [[ -z "$(registry_value "$entry" DisplayName)" ]] ||
        fail "after the $kind installer, the ${other[$kind]} entry is left"
    for each in win64 win32; do
        unix=$(winepath -u "${folder[$each]}")
        if [[ "$each" == "$kind" ]]; then
            [[ -e "$unix/orvelin.exe" && -e "$unix/Uninstall.exe" ]] ||
                fail "after the $kind installer, ${folder[$each]} does not hold the program"
        else
            [[ ! -e "$unix" ]] || fail "after the $kind installer, ${folder[$each]} is left"
        fi
    done
    grep -qaF "${folder[$kind]}\\orvelin.exe" "$programs/Orvelin.lnk" ||
        fail "after the $kind installer, the shortcut does not lead to ${folder[$kind]}\\orvelin.exe"
done

echo "   both kinds: uninstall with /S"
registry_view=("${view[win32]}")
status=$(run_command "$(registry_value "$entry" QuietUninstallString)")
uninstalled "$status"
snapshot after
same_as_before before after "the uninstall"
echo "   both kinds: each replaced the other, nothing left ($((SECONDS - started)) s)"
