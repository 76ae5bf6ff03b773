# shellcheck shell=bash
# shellcheck disable=SC2154 # dir, work, log, registry_view: the sourcing script's
# What the installer checks share (sourced by scripts/checks/windows/
# installer.sh and both-kinds.sh, after scripts/lib/common.sh), for a Wine
# prefix (WINEPREFIX) on a display of its own (DISPLAY):
#
#   snapshot NAME          the prefix's files and registry into $work/NAME.*
#   same_as_before BEFORE AFTER WHAT
#                          fails, showing the difference, unless the two
#                          snapshots hold the same
#   registry_value KEY NAME   a value, as reg.exe prints it
#   run_command LINE       runs a Windows command line as it is, waits,
#                          prints the exit status (tests/wine/RunCommand.cpp)
#   wait_window TITLE      the first visible window whose title matches
#                          the pattern, within $window_timeout s
#   press TITLE ID [OWNER] a button of a window (tests/wine/WindowCommand.cpp)
#   uninstalled STATUS     an uninstall's status checked (0, or 3010 and a
#                          restart)
#   restart_windows        a restart: the files the uninstaller left to it go
#
# It needs: dir (the build), work (a folder of the check's own), log, and
# registry_view (() or (/reg:64), the view of the program's kind).

window_timeout=${window_timeout:-30} # seconds for a window to be shown
tools="$dir/tests/wine"

# Wine makes a desktop menu entry on the host for every shortcut a program
# creates; the installer's must stay inside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

# What Wine writes into the registry by itself whenever a program starts:
# from the locale it is started in (the tests before run in Chinese, this
# check in the C locale), the
# keyboard layout, the fonts that stand in for others and their code pages;
# and the display driver's date. These keys and values are left out of the
# comparison.
wine_own_keys='[Keyboard Layout\\Preload]
[Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]
[Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]
[Software\\Wine\\Fonts]
[Software\\Wow6432Node\\Microsoft\\Windows\\CurrentVersion\\Fonts]
[System\\CurrentControlSet\\Control\\FontAssoc\\Associated Charset]
[System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts]'
wine_own_values='"DriverDateData"'
# And the display's device dates, which a restart writes afresh: the keys
# that match this.
wine_own_key_pattern='^\[System\\\\CurrentControlSet\\\\Enum\\\\DISPLAY\\\\.*\\\\Properties\\\\\{233a9ef3-afc4-4abd-b564-c32f21f1535b\}'
# And the copy of the uninstaller that Windows runs, with its folder in the
# user's Temp folder, which the uninstaller asks Windows to delete at the
# next restart (Wine keeps the request, as Windows does, in
# PendingFileRenameOperations).
nsis_copy='^\./users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un\.exe)?$'
nsis_values='"PendingFileRenameOperations"'

# The prefix as files and registry: every path under drive_c, and the
# registry's keys and values (but those above) without the times Wine stamps
# on them. The registry reaches its files only when the server has ended.
snapshot() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort | grep -Ev "$nsis_copy") >"$work/$1.files"
    local hive
    for hive in system user userdef; do
        sed -E 's/^(\[.*\]) [0-9]+$/\1/; /^#time=/d' "$WINEPREFIX/$hive.reg"
    done | skip_keys="$wine_own_keys" skip_values="$wine_own_values"$'\n'"$nsis_values" \
        skip_pattern="$wine_own_key_pattern" awk '
        BEGIN {
            split(ENVIRON["skip_keys"], list, "\n"); for (i in list) skip_key[list[i]] = 1
            split(ENVIRON["skip_values"], list, "\n"); for (i in list) skip_value[list[i]] = 1
        }
        /^\[/ { skipping = ($0 in skip_key) || $0 ~ ENVIRON["skip_pattern"] }
        skipping { next }
        { name = $0; sub(/=.*/, "", name) }
        !(name in skip_value) { print }
    ' >"$work/$1.registry"
}

same_as_before() {
    local before=$1 after=$2 what=$3 left gone registry
    left=$(LC_ALL=C comm -13 "$work/$before.files" "$work/$after.files")
    gone=$(LC_ALL=C comm -23 "$work/$before.files" "$work/$after.files")
    registry=$(diff "$work/$before.registry" "$work/$after.registry" | grep '^[<>]' || true)
    if [[ -n "$left$gone" ]]; then
        [[ -z "$left" ]] || printf '   left in drive_c:\n%s\n' "$left"
        [[ -z "$gone" ]] || printf '   gone from drive_c:\n%s\n' "$gone"
        fail "$what does not give back the prefix's files as they were"
    fi
    if [[ -n "$registry" ]]; then
        printf '   registry before (<) and after (>):\n%s\n' "$registry" | head -n 40
        fail "$what does not give back the registry as it was"
    fi
}

# reg.exe prints in the console's code page: in the C locale, for the
# values here, that is UTF-8.
registry_value() {
    { LC_ALL=C.UTF-8 wine reg query "$1" /v "$2" "${registry_view[@]}" 2>>"$log" || true; } |
        tr -d '\r' | sed -n "s/^    $2    REG_[A-Z_]*    //p"
}

run_command() {
    wine "$tools/run_command.exe" "$1" 2>>"$log" | tr -d '\r'
}

# (xdotool's own --sync fails outright when a window goes while it looks,
# as a message box does: each look here is a search of its own.)
visible_window() {
    found_window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
    [[ -n "$found_window" ]]
}
wait_window() {
    found_window=
    wait_for "$window_timeout" visible_window "$1" || true
    echo "$found_window"
}

press() {
    wine "$tools/window_command.exe" "$@" >>"$log" 2>&1 || fail "no window \"$1\" to press $2 on"
}

# An uninstall run in place has ended with STATUS: 0, or 3010 when its own
# file and folder go at the next restart, which is then made.
uninstalled() {
    case $1 in
        0) ;;
        3010) restart_windows ;;
        *) fail "the uninstaller ended with status $1" ;;
    esac
}

# Wine does at its start what Windows does at a restart: the files and
# folders in PendingFileRenameOperations go.
restart_windows() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineboot -r >>"$log" 2>&1
    wineserver -w
}
