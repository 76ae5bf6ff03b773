#!/usr/bin/env bash
# Builds Orvelin for the browser into build-web/site/: a static folder with
# index.html at its root that any static host serves (nothing is fetched from
# another site), and beside it orvelin.html, the same page with everything
# it loads inside it, to open from disk (tools/web/single_file.py). The
# program is built with the CMake preset "web"; its caption and page icons
# are written from the icon resource by the desktop build's tool
# (desktop_files, built for this machine in build-release, the Release build
# without tests that scripts/checks/package.sh packages), the larger ones
# and the app icons drawn from the scalable icon, and the Song face the
# dialogs are laid out in is AR PL UMing cut down to the program's
# characters (tools/web/song_subset.py), with its licence beside it.
#
# The same commit gives the same bytes in every file of the site (the face's
# date is source_date_epoch's), so a rebuild with no change makes no visitor
# fetch anything again.
#
# Usage: scripts/build-web.sh
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
need emscripten node-acorn node-terser nodejs python3-fonttools python3-brotli fonts-arphic-uming \
    librsvg2-bin

dir="$root/build-web"
host="$root/build-release"
site="$dir/site"
web="$root/platform/web"
log="$dir/build-web.log"

[[ -f "$dir/build.ninja" ]] || fresh_build "$dir" --preset web -S "$root"
built "$dir" "$log" orvelin
[[ -f "$host/build.ninja" ]] || release_build
built "$host" "$log" desktop_files dialog_template_rects

rm -rf "$site"
mkdir -p "$site"
cp "$dir/app/orvelin.wasm" "$web/site/orvelin.css" "$site/"
# The page carries its scripts: the backend's page side, the main dialog's
# template it shows before the module is there, and the module's loader.
"$host/tools/dialog_template_rects" --page >"$dir/main-dialog-template.js"
/usr/bin/python3 "$root/tools/web/inline_scripts.py" "$web/site/index.html" "$web"/page*.js \
    "$dir/main-dialog-template.js" "$dir/app/orvelin.js" >"$site/index.html"
svg="$root/packaging/org.example.Orvelin.svg"
cp "$svg" "$site/icon.svg"
# The caption's icon at one and two device pixels a CSS pixel is the icon
# resource's own 16 and 32 pixel image, at three and more the scalable one
# (page-dialogs.js); the app's icons are drawn from it, the maskable one on a
# full square.
for size in 16 32; do
    "$host/tools/desktop_files" icon "$size" "$site/icon-$size.png"
done
/usr/bin/python3 "$root/tools/web/maskable_icon.py" "$svg" "$dir/icon-maskable.svg"
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$site/icon-$size.png"
done
rsvg-convert -w 512 -h 512 "$dir/icon-maskable.svg" -o "$site/icon-maskable-512.png"
SOURCE_DATE_EPOCH=$(source_date_epoch) /usr/bin/python3 "$root/tools/web/song_subset.py" \
    /usr/share/fonts/truetype/arphic/uming.ttc "$site/orvelin-song.woff2" "$root"/resources/*.cpp \
    "$root/platform/rules/PlatformTexts.h" "$root"/dialogs/*.cpp "$web/site/index.html"
zcat /usr/share/doc/fonts-arphic-uming/license/english/ARPHICPL.TXT.gz >"$site/orvelin-song-ARPHICPL.TXT"

description="环形磁芯半桥变压器匝数计算"
sed "s|@DESCRIPTION@|$description|" "$web/site/manifest.webmanifest.in" >"$site/manifest.webmanifest"

# The service worker keeps the files the page loads, under a name made from
# the contents of the whole site; the page as "./" alone, which the worker
# gives for index.html too. Not the app's icons (the system keeps its own
# copy of them when the app is installed), the font's licence or the one-file
# edition (which has everything again): a first visit fetches no more than
# it needs.
files=(./)
for file in "$site"/*; do
    case "${file##*/}" in
        index.html | icon-192.png | icon-512.png | icon-maskable-*.png | *.TXT) ;;
        *) files+=("${file##*/}") ;;
    esac
done
contents=$(cd "$site" && cat -- * | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s|@CONTENTS@|$contents|" -e "s|@FILES@|${list%, }|" -e '/^ *\/\//d' \
    "$web/site/service-worker.js.in" >"$site/service-worker.js"

/usr/bin/python3 "$root/tools/web/single_file.py" "$site" "$site/orvelin.html"

echo "Orvelin for the browser: $site"
