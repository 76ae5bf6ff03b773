# shellcheck shell=bash
# A Wine session for the Windows build's programs: a fresh prefix set up for
# the window tests, and a virtual X server of its own. Sourced by
# scripts/checks/windows.sh and bench/startup-windows.sh:
#
#   source scripts/wine-session.sh
#   wine_use_prefix PREFIX [ARCH] # the environment: this prefix (win64, or
#                               # win32 for 32-bit programs), quiet
#   wine_start_display FOLDER   # Xvfb on a free display; exports DISPLAY
#   wine_prepare_prefix FOLDER  # makes the prefix (may run in the background)
#   wine_end_session            # stops the prefix's server and the X server
#
# FOLDER holds the X server's display number and the registry file.

wine_xvfb_pid=

# Wine: its own prefix, quiet, and no prompts to download its .NET and HTML
# engines, which nothing here needs.
wine_use_prefix() {
    export WINEPREFIX="$1"
    export WINEARCH="${2:-win64}"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    # Wine turns the command line from the locale's encoding: the Chinese
    # font names below must reach it as UTF-8.
    export LC_ALL=C.UTF-8
}

# A virtual X server of its own, on the first free display number. Returns
# non-zero when it has not started within 20 s.
wine_start_display() {
    local folder="$1"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
        >>"$folder/xvfb.log" 2>&1 &
    wine_xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$folder/display" ]] && break
        sleep 0.2
    done
    [[ -s "$folder/display" ]] || return 1
    DISPLAY=":$(head -n1 "$folder/display")"
    export DISPLAY
}

# The registry, for the window tests: windows that Wine's X11 driver neither
# hands to a window manager nor decorates (either would make every hide wait
# for an answer that may never come), and the dialogs' Song face found under
# both of its names in the Song face that Debian has.
wine_write_registry() {
    local reg="$1/prefix.reg"
    printf '%s\r\n' \
        'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
        '"Managed"="N"' \
        '"Decorated"="N"' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        '"宋体"="AR PL UMing CN"' \
        '"SimSun"="AR PL UMing CN"' '' |
        iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
    wine reg import "$(winepath -w "$reg")"
}

# The prefix. The registry reaches the prefix's files only when the server
# exits, hence each wineserver -k: once the last program has ended, the
# server keeps its own processes (services, explorer) two seconds more and
# would end only then, where -k ends them at once and writes the registry
# all the same.
wine_prepare_prefix() {
    wineboot -i
    wineserver -k
    wineserver -w
    wine_write_registry "$1"
    wineserver -k
    wineserver -w
    # Debian's Wine does not load its own fonts from where it installs them.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

wine_end_session() {
    wineserver -k 2>/dev/null || true
    if [[ -n "$wine_xvfb_pid" ]]; then
        kill "$wine_xvfb_pid" 2>/dev/null || true
        wait "$wine_xvfb_pid" 2>/dev/null || true
    fi
}
