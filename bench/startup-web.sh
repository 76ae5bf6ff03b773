#!/usr/bin/env bash
# Start-up of Orvelin's site in Debian's chromium, headless, against its
# floors (bench/web/startup_web.py says what is measured): a static page with
# the same 23 controls and no wasm, and that page instantiating an empty
# module built by the same toolchain, as the toolchain's loader does and as
# the site does. Then a first visit over a slow phone network on a slow
# phone, served gzipped as a host does, against the static floor, and what a
# first visit transfers (bench/web/slow_first_visit.py). Builds the site
# (scripts/build-web.sh), the floors and the empty module into
# build-web/bench-site.
#
#   bench/startup-web.sh [--runs N] [--warmups N]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=20
warmups=2
while (($#)); do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --warmups) warmups=$2; shift 2 ;;
        *) echo "usage: bench/startup-web.sh [--runs N] [--warmups N]" >&2; exit 2 ;;
    esac
done

"$root/scripts/deps.sh" chromium chromium-driver python3-selenium
"$root/scripts/build-web.sh" >/dev/null
dir="$root/build-web"
bench="$dir/bench-site"
cmake --build "$root/build-release" --parallel "$(nproc)" --target dialog_template_rects >/dev/null
rm -rf "$bench"
cp -r "$dir/site" "$bench"
rm "$bench/service-worker.js"
# The program's link options (platform/web/CMakeLists.txt) but Asyncify, which
# only a program that waits needs.
NODE_PATH=/usr/share/nodejs em++ -std=c++20 -Oz -sENVIRONMENT=web -sFILESYSTEM=0 \
    -sMALLOC=emmalloc "$root/bench/web/EmptyModule.cpp" -o "$bench/empty.js"
"$root/build-release/tools/dialog_template_rects" >"$dir/templates.json"
/usr/bin/python3 "$root/bench/web/floor_pages.py" "$dir/templates.json" "$bench"
/usr/bin/python3 "$root/bench/web/startup_web.py" "$bench" "$runs" "$warmups"
/usr/bin/python3 "$root/bench/web/slow_first_visit.py" "$bench" "$dir/site" "$runs"
