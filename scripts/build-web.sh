#!/usr/bin/env bash
# Builds Orvelin for the browser into build-web/site/: a static folder with
# index.html at its root that any static host serves (nothing is fetched from
# another site). The program is built with the CMake preset "web"; its icon
# images are written from the icon resource by the desktop build's tool
# (desktop_files, built for this machine in build-release, the Release build
# without tests that scripts/checks/package.sh packages), and the Song
# face the dialogs are laid out in is AR PL UMing cut down to the program's
# characters (tools/web/song_subset.py), with its licence beside it.
#
# Usage: scripts/build-web.sh
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
need emscripten node-acorn nodejs python3-fonttools fonts-arphic-uming

dir="$root/build-web"
host="$root/build-release"
site="$dir/site"
web="$root/platform/web"
log="$dir/build-web.log"

[[ -f "$dir/build.ninja" ]] || fresh_build "$dir" --preset web -S "$root"
built "$dir" "$log" orvelin
[[ -f "$host/build.ninja" ]] || release_build
built "$host" "$log" desktop_files

rm -rf "$site"
mkdir -p "$site"
cp "$dir/app/orvelin.wasm" "$web/site/orvelin.css" "$site/"
# The page carries its scripts: the backend's page side and the module's loader.
/usr/bin/python3 "$root/tools/web/inline_scripts.py" "$web/site/index.html" "$web"/page*.js \
    "$dir/app/orvelin.js" >"$site/index.html"
cp "$root/packaging/org.example.Orvelin.svg" "$site/icon.svg"
for size in 16 32; do
    "$host/tools/desktop_files" icon "$size" "$site/icon-$size.png"
done
/usr/bin/python3 "$root/tools/web/song_subset.py" /usr/share/fonts/truetype/arphic/uming.ttc \
    "$site/orvelin-song.woff" "$root"/resources/*.cpp "$root/platform/rules/PlatformTexts.h" \
    "$root"/dialogs/*.cpp "$web/site/index.html"
zcat /usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz >"$site/orvelin-song-ARPHICPL.TXT"

description="环形磁芯半桥变压器匝数计算"
sed "s|@DESCRIPTION@|$description|" "$web/site/manifest.webmanifest.in" >"$site/manifest.webmanifest"

# The service worker keeps every file of the site, under a name made from
# their contents.
mapfile -t files < <(cd "$site" && ls)
files=(./ "${files[@]}")
contents=$(cd "$site" && cat -- * | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s|@CONTENTS@|$contents|" -e "s|@FILES@|${list%, }|" "$web/site/service-worker.js.in" \
    >"$site/service-worker.js"

echo "Orvelin for the browser: $site"
