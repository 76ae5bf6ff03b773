#!/usr/bin/env bash
# The program under real window managers (openbox and xfwm4) and under none,
# each on a virtual X server of its own, driven by synthetic input (XTest):
#
#   - where a window manager runs, the main dialog carries no position of its
#     own (no user-specified location in WM_NORMAL_HINTS), so that the manager
#     places it; with none it opens where the program centres it;
#   - 移动 from the system menu (a right-click on the dialog's background,
#     then its mnemonic M) moves the window by the keyboard: Left, Left and
#     Enter leave it further left; the pointer moved afterwards takes it
#     nowhere, and a click in a box and Escape then end the program, which
#     they do only once the move has ended (a move still going would take
#     the Escape).
#
#   bash scripts/checks/window-managers.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need xvfb xdotool x11-utils openbox xfwm4

program="$root/build/app/orvelin"
caption=Orvelin
timeout=30 # seconds for each thing the window system does on its own
log="$root/build/window-managers.log"
mkdir -p "$root/build"
work=$(mktemp -d "${TMPDIR:-/tmp}/orvelin-wm.XXXXXX")
at_exit rm -rf "$work"

step build
"$root/scripts/build.sh" >"$log" 2>&1 || { tail -n 40 "$log"; fail "build, see $log"; }

# The window's top-left corner on the screen, as x,y.
corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        END { print x "," y }'
}
# The windows the program shows: the dialog, and the menu while it is open.
shown_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

run_under() {
    local manager=$1 folder="$work/$1" manager_pid="" pid window before after
    mkdir -p "$folder"
    step "under ${manager/none/no window manager}"
    start_xvfb "$folder" 1920x1080x24 || fail "Xvfb did not start within 20 s"
    case $manager in
        openbox) openbox --sm-disable >"$folder/manager.log" 2>&1 & manager_pid=$! ;;
        xfwm4) xfwm4 --compositor=off --sm-client-disable >"$folder/manager.log" 2>&1 & manager_pid=$! ;;
    esac
    if [[ -n "$manager_pid" ]]; then
        at_exit stop "$manager_pid"
        wait_for "$timeout" manager_runs || fail "$manager did not start within $timeout s"
    fi
    (
        unset QT_QPA_PLATFORM WAYLAND_DISPLAY
        exec "$program"
    ) >"$folder/program.log" 2>&1 &
    pid=$!
    at_exit stop "$pid"
    window=$(timeout "$timeout" xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1) ||
        true
    [[ -n "$window" ]] || fail "no window \"$caption\" was mapped within $timeout s"

    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    if [[ "$manager" == none ]]; then
        grep -q "user specified location" <<<"$hints" ||
            fail "with no window manager the dialog was not placed by the program: $hints"
    elif grep -q "user specified location" <<<"$hints"; then
        fail "under $manager the dialog gives a position of its own: $hints"
    fi

    before=$(corner "$window")
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # The dialog's background, left of the first label.
    xdotool mousemove $((X + 4)) $((Y + 4)) click 3
    menu_open() { (($(shown_windows "$pid") >= 2)); }
    menu_closed() { (($(shown_windows "$pid") == 1)); }
    wait_for "$timeout" menu_open || fail "no system menu within $timeout s of the right-click"
    xdotool key m
    wait_for "$timeout" menu_closed || fail "the system menu stayed open after M"
    xdotool key Left key Left key Return
    moved_left() {
        after=$(corner "$window")
        ((${after%,*} < ${before%,*})) && [[ "${after#*,}" == "${before#*,}" ]]
    }
    wait_for "$timeout" moved_left ||
        fail "Left, Left and Enter did not move the window left: at $before, then $(corner "$window")"
    # Away, and back into the second box (工作频率KHZ, at 112, 61 in dialog
    # units of 1.5 pixels): a move still going would follow.
    xdotool mousemove $((X + 300)) $((Y + 200)) mousemove $((X + 168)) $((Y + 91)) click 1
    xdotool key Escape
    ended() { ! kill -0 "$pid" 2>/dev/null; }
    wait_for "$timeout" ended ||
        fail "the program did not end at Escape after the move (is the move still going?)"
    local status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "the program ended with status $status"
    echo "placed at $before, moved to $after by the keyboard; ended by Escape"
    stop "$manager_pid" "$xvfb_pid"
}

for manager in none openbox xfwm4; do
    run_under "$manager"
done
passed
