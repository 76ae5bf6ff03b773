#!/usr/bin/env bash
# The Debian package, end to end: builds it from scratch into build-pkg/,
# checks what it holds (with its copyright file, in Debian's machine-readable
# format, its changelog and its manual pages), has lintian check it (an
# error, or a warning that no override shipped in the package justifies,
# fails) and validates its desktop entry and AppStream metadata (with no
# remark at all on the description),
# installs it with apt, starts the installed program on a virtual X server on
# the X11 platform (not offscreen), waits until its window is mapped, presses
# Escape, and expects exit status 0 and no process left. The package is
# removed again however the check ends.
#
#   bash scripts/checks/package.sh [REPO_ROOT]
#
# Installs packages and so needs root (or sudo), as the test command does.
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)
build="$root/build-pkg"
package=orvelin
program=/usr/bin/orvelin
caption=Orvelin
map_timeout=30   # seconds for the window to be mapped
exit_timeout=10  # seconds for the program to end after Escape

"$root/scripts/deps.sh" xvfb desktop-file-utils appstream x11-utils xdotool dpkg-dev lintian man-db

sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi

work=$(mktemp -d)
xvfb_pid=
program_pid=
installed=false

step() { echo "-- $*"; }
fail() {
    echo "package: FAILED: $*" >&2
    exit 1
}

cleanup() {
    local status=$?
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        echo "package: stopping the program left running (pid $program_pid)" >&2
        kill -KILL "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ -n "$xvfb_pid" ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ "$installed" == true ]]; then
        echo "package: removing $package" >&2
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q "$package" >/dev/null ||
            echo "package: could not remove $package" >&2
    fi
    if ((status != 0)) && [[ -s "$work/program.log" ]]; then
        echo "package: the program wrote:" >&2
        sed 's/^/    /' "$work/program.log" >&2
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

program_ended() {
    ! kill -0 "$program_pid" 2>/dev/null
}

# The processes running the installed program, by their executable.
running_program() {
    local process
    for process in /proc/[0-9]*; do
        if [[ "$(readlink "$process/exe" 2>/dev/null)" == "$program" ]]; then
            echo "${process#/proc/}"
        fi
    done
}

# Checks a copyright file in Debian's machine-readable format: the format
# line first, then paragraphs; each Files paragraph has Copyright and
# License, and each license it names is given in a License paragraph of its
# own. Prints what is wrong and fails.
check_copyright() {
    awk '
        function end_paragraph() {
            if (files != "") {
                if (!has_copyright) { print "the Files paragraph of " files " has no Copyright"; bad = 1 }
                if (license == "") { print "the Files paragraph of " files " has no License"; bad = 1 }
                else if (!license_text) { named[license] = files }
            } else if (license != "" && license_text) {
                given[license] = 1
            }
            files = ""; license = ""; has_copyright = 0; license_text = 0; field = ""
        }
        NR == 1 {
            if ($0 != "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/") {
                print "the first line is not the Format line of copyright-format 1.0"; bad = 1
            }
        }
        /^[[:space:]]*$/ { end_paragraph(); next }
        /^[ \t]/ { if (field == "License") license_text = 1; next }
        {
            field = $0; sub(/:.*/, "", field)
            value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "Files") files = value
            else if (field == "Copyright") has_copyright = 1
            else if (field == "License") license = value
        }
        END {
            end_paragraph()
            for (name in named) {
                if (!(name in given)) { print "license " name " (of " named[name] ") is not given"; bad = 1 }
            }
            exit bad
        }
    ' "$1"
}

# The width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d\n", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                                 $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

step "building the package from scratch in $build"
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORVELIN_BUILD_TESTS=OFF -DORVELIN_BUILD_BENCH=OFF >"$work/configure.log" ||
    { cat "$work/configure.log" >&2; fail "cmake could not configure the build"; }
cmake --build "$build" --parallel "$(nproc)" >"$work/build.log" ||
    { tail -n 50 "$work/build.log" >&2; fail "the build failed"; }
(cd "$build" && cpack -G DEB) >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
debs=("$build"/"$package"_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
    fail "expected one $package .deb in $build"
fi
deb=${debs[0]}
echo "$deb"

step "what the package holds"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Maintainer
version=$(dpkg-deb -f "$deb" Version)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    [[ ",$depends" == *[,\ ]"$library "* ]] ||
        fail "Depends does not name $library (are the library dependencies found?): $depends"
done
dpkg-deb -x "$deb" "$work/tree"
for file in usr/bin/orvelin \
    usr/share/applications/org.example.Orvelin.desktop \
    usr/share/icons/hicolor/16x16/apps/org.example.Orvelin.png \
    usr/share/icons/hicolor/32x32/apps/org.example.Orvelin.png \
    usr/share/icons/hicolor/scalable/apps/org.example.Orvelin.svg \
    usr/share/metainfo/org.example.Orvelin.metainfo.xml \
    usr/share/doc/orvelin/copyright \
    usr/share/doc/orvelin/changelog.gz \
    usr/share/man/man1/orvelin.1.gz \
    usr/share/man/zh_CN/man1/orvelin.1.gz; do
    [[ -s "$work/tree/$file" ]] || fail "the package does not hold /$file"
done
check_copyright "$work/tree/usr/share/doc/orvelin/copyright" ||
    fail "/usr/share/doc/orvelin/copyright is not in the machine-readable format"
for size in 16 32; do
    icon="$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Orvelin.png"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] ||
        fail "the ${size}x${size} icon is $(png_size "$icon") pixels"
done
grep -q "<release version=\"$version\"" \
    "$work/tree/usr/share/metainfo/org.example.Orvelin.metainfo.xml" ||
    fail "the AppStream metadata does not name release $version, the package's version"

step "lintian"
# Overridden tags (usr/share/lintian/overrides/orvelin in the package, each
# with its reason) do not count; lintian's notes on running as root are no
# finding of the package's.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log" >&2
    fail "lintian finds errors or warnings in the package"
}
grep -v "running with root privileges" "$work/lintian.log" || true
echo "lintian: no error and no warning"

step "installing it with apt"
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    echo "note: $package was installed already; it is replaced, and removed at the end"
fi
installed=true
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "$deb" >"$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt could not install $deb"; }
[[ -x "$program" ]] || fail "$program is not there after the install"
command -v orvelin >/dev/null || fail "orvelin is not on the PATH after the install"

step "validating the installed desktop entry and AppStream metadata"
desktop-file-validate /usr/share/applications/org.example.Orvelin.desktop ||
    fail "desktop-file-validate refuses the desktop entry"
echo "desktop-file-validate: no complaints"
# Errors and warnings fail the validation itself; a software centre shows
# the description, so not even a remark of the lowest level (an info) on it
# is let pass.
appstreamcli validate --no-net /usr/share/metainfo/org.example.Orvelin.metainfo.xml \
    >"$work/appstream.log" || {
    cat "$work/appstream.log" >&2
    fail "appstreamcli refuses the AppStream metadata"
}
cat "$work/appstream.log"
if grep -q '^[EWI]: .*: description-' "$work/appstream.log"; then
    fail "appstreamcli has remarks on the AppStream description"
fi

step "starting the installed program on Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 20 test -s "$work/display" ||
    { cat "$work/xvfb.log" >&2; fail "Xvfb did not start within 20 s"; }
display=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/runtime"
export DISPLAY="$display"
(
    cd "$work"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    export XDG_RUNTIME_DIR="$work/runtime"
    exec "$program"
) >"$work/program.log" 2>&1 &
program_pid=$!
echo "display $DISPLAY, pid $program_pid"

window=$(timeout "$map_timeout" xdotool search --sync --onlyvisible --name "^$caption\$" |
    head -n1) || true
[[ -n "$window" ]] || fail "no window named \"$caption\" was mapped within $map_timeout s"
xwininfo -id "$window" | grep -q "Map State: IsViewable" ||
    fail "window $window is not mapped"
window_pid=$(xprop -id "$window" _NET_WM_PID | awk '{ print $NF }')
[[ "$window_pid" == "$program_pid" ]] ||
    fail "window $window belongs to process $window_pid, not to the program ($program_pid)"
xprop -id "$window" WM_CLASS | grep -q '"orvelin"' ||
    fail "the window's WM_CLASS does not name orvelin, the desktop entry's StartupWMClass"
echo "window $window mapped: $(xwininfo -id "$window" | awk '/geometry/ { print $2 }')"

step "pressing Escape"
status=
for attempt in 1 2 3; do
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    if wait_for "$exit_timeout" program_ended; then
        status=0
        wait "$program_pid" || status=$?
        program_pid=
        break
    fi
    echo "the program is still running after Escape (attempt $attempt)"
done
[[ -n "$status" ]] || fail "the program did not end within $exit_timeout s of Escape, three times"
((status == 0)) || fail "the program ended with status $status"
left=$(running_program)
[[ -z "$left" ]] || fail "processes of $program are left: $left"
if xdotool search --name "^$caption\$" >/dev/null 2>&1; then
    fail "a window named \"$caption\" is left"
fi
echo "ended with status 0; no process and no window left"

step "removing the package"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -q "$package" >"$work/apt.log" ||
    { cat "$work/apt.log" >&2; fail "apt could not remove $package"; }
installed=false
[[ ! -e "$program" ]] || fail "$program is still there after the removal"
echo "package: passed"
