#!/usr/bin/env bash
# The Debian package, end to end: builds it from scratch into build-release/
# (a Release build without tests and benchmarks, which web.sh builds its
# tools in too) and once more in a folder of its own, and expects the same
# bytes (SOURCE_DATE_EPOCH is the changelog's date); checks what it holds
# (with its copyright file, in Debian's machine-readable format, its
# changelog and its manual pages, which troff sets without a warning at 60,
# 72 and 80 columns, and the release date of the changelog), has lintian
# check it (an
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
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
build="$root/build-release"
package=orvelin
program=/usr/bin/orvelin
caption=Orvelin
map_timeout=30   # seconds for the window to be mapped
exit_timeout=10  # seconds for the program to end after Escape
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -q)

need xvfb desktop-file-utils appstream x11-utils xdotool dpkg-dev lintian man-db
# The time stamps in the package are the changelog's, not the build's.
SOURCE_DATE_EPOCH=$(source_date_epoch)
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
at_exit rm -rf "$work"
program_pid=
installed=false

# However the check ends: the program stopped, the package removed, and
# what the program wrote shown if the check failed.
cleanup() {
    if [[ -n "$program_pid" ]] && kill -0 "$program_pid" 2>/dev/null; then
        echo "package: stopping the program left running (pid $program_pid)" >&2
        kill -KILL "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [[ "$installed" == true ]]; then
        echo "package: removing $package" >&2
        "${apt[@]}" purge "$package" >/dev/null || echo "package: could not remove $package" >&2
    fi
    if ((exit_status != 0)) && [[ -s "$work/program.log" ]]; then
        echo "package: the program wrote:" >&2
        sed 's/^/    /' "$work/program.log" >&2
    fi
}
at_exit cleanup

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

# The copyright file is checked by lintian's checks of Debian's
# machine-readable format, which lintian runs on a source package only:
# here a source package made around the file alone. These tags are what
# they find of the format line, of a Files paragraph without Copyright or
# License, of a license named but not given in a paragraph of its own (or
# given without its text), and of a file that does not parse.
copyright_tags=no-dep5-copyright,unknown-copyright-format-uri,out-of-date-copyright-format-uri
copyright_tags+=,unversioned-copyright-format-uri,insecure-copyright-format-uri
copyright_tags+=,syntax-error-in-dep5-copyright,missing-field-in-dep5-copyright
copyright_tags+=,missing-license-paragraph-in-dep5-copyright,missing-license-text-in-dep5-copyright
copyright_tags+=,empty-short-license-in-dep5-copyright,dep5-copyright-license-name-not-unique
check_copyright() {
    local source="$work/copyright-source/$package-$version"
    mkdir -p "$source/debian/source"
    cp "$1" "$source/debian/copyright"
    echo '3.0 (native)' >"$source/debian/source/format"
    printf '%s\n' "Source: $package" "Maintainer: $(dpkg-deb -f "$deb" Maintainer)" "" \
        "Package: $package" "Architecture: any" "Description: $package" >"$source/debian/control"
    printf '%s\n' "$package ($version) unstable; urgency=medium" "" "  * Packaged." "" \
        " -- $(dpkg-deb -f "$deb" Maintainer)  $(date -R)" >"$source/debian/changelog"
    if ! {
        (cd "$source/.." && dpkg-source -b "$package-$version") &&
            lintian --fail-on error,warning,info,pedantic --tags "$copyright_tags" \
                "$source/../${package}_$version.dsc"
    } >"$work/copyright.log" 2>&1; then
        grep -vE "running with root privileges|^dpkg-source: (info|warning): " "$work/copyright.log" >&2
        return 1
    fi
}

# The width and height of a PNG, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ printf "%dx%d\n", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                                 $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# packaged DIR LOCK: packages the build in DIR (cpack, holding the lock of
# that name) and sets deb to the package it made.
packaged() {
    local dir=$1 lock=$2 debs
    rm -f "$dir/$package"_*.deb
    (cd "$dir" && locked "$lock" cpack -G DEB) >"$work/cpack.log" ||
        { cat "$work/cpack.log" >&2; fail "cpack could not build the package in $dir"; }
    debs=("$dir"/"$package"_*.deb)
    if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
        fail "expected one $package .deb in $dir"
    fi
    deb=${debs[0]}
}

step "building the package from scratch in $build"
release_build
built "$build" "$work/build.log"
packaged "$build" build-release
echo "$deb"

step "building it again from scratch elsewhere: the same bytes"
first=$deb
again="$work/build-again"
cmake -S "$root" -B "$again" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVELIN_BUILD_TESTS=OFF \
    -DORVELIN_BUILD_BENCH=OFF >"$work/configure-again.log" 2>&1 ||
    { tail -n 40 "$work/configure-again.log" >&2; fail "configuring the second build"; }
built "$again" "$work/build-again.log"
packaged "$again" build-again
if ! cmp "$first" "$deb"; then
    for built_deb in "$first" "$deb"; do
        dpkg-deb -c "$built_deb" | awk '{ print $3, $4, $5, $6 }' >"$built_deb.list"
    done
    diff "$first.list" "$deb.list" >&2 || true
    fail "two builds of one commit made different packages"
fi
echo "$(basename "$deb"): the same $(stat -c %s "$deb") bytes from both builds"
deb=$first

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
    fail "lintian finds /usr/share/doc/orvelin/copyright not in the machine-readable format"
for size in 16 32; do
    icon="$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Orvelin.png"
    [[ "$(png_size "$icon")" == "${size}x${size}" ]] ||
        fail "the ${size}x${size} icon is $(png_size "$icon") pixels"
done
release_date=$(date -ud "@$SOURCE_DATE_EPOCH" +%F)
grep -q "<release version=\"$version\" date=\"$release_date\"" \
    "$work/tree/usr/share/metainfo/org.example.Orvelin.metainfo.xml" ||
    fail "the AppStream metadata does not name release $version of $release_date (the changelog's)"
# Chinese has no spaces to break at: a page must give troff the places.
for page in "$work"/tree/usr/share/man/man1/*.1.gz "$work"/tree/usr/share/man/*/man1/*.1.gz; do
    for width in 60 72 80; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=$width man --warnings=w -l "$page" 2>&1 >/dev/null)
        [[ -z "$warnings" ]] ||
            fail "troff warns on ${page#"$work/tree"} at $width columns: $warnings"
    done
done
echo "the manual pages: no troff warning at 60, 72 or 80 columns"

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
# The package is the machine's: a run of this check from another checkout
# waits until this one has removed it again (the lock is let go at the end).
exec 8>"${TMPDIR:-/tmp}/orvelin-package.lock"
flock 8
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    echo "note: $package was installed already; it is replaced, and removed at the end"
fi
installed=true
"${apt[@]}" install --no-install-recommends "$deb" >"$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt could not install $deb"; }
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
start_xvfb "$work" 1024x768x24 || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start within 20 s"; }
mkdir -m 700 "$work/runtime"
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
"${apt[@]}" purge "$package" >"$work/apt.log" ||
    { cat "$work/apt.log" >&2; fail "apt could not remove $package"; }
installed=false
[[ ! -e "$program" ]] || fail "$program is still there after the removal"
passed
