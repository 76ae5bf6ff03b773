#!/usr/bin/env bash
# The browser's build (the CMake preset "web", Debian's Emscripten): under
# Node.js, the model's bit-pattern and near-miss tables, the number text's
# tables and the resources; then the model's results for a million generated
# designs, which must match those of an x86-64 Linux build line for line, as
# scripts/checks/cross.sh checks the other processors (the same NaN bits
# too: the engines on x86 pass on x86's default NaN). Then it builds the site
# (scripts/build-web.sh) and runs it in Debian's chromium, headless, with
# trusted input (tests/web/site_test.py): the page, the names, the layout in
# dialog units against the templates, typing, keys, prompts, the About box,
# the endings and opening again, and opening with no network; and the
# behaviour tables on the web backend (NAME_web, tests/web/behaviour_test.py)
# in the same browser. Builds into
# build-web (the site in build-web/site, this machine's tools in
# build-web/host) and build-web/linux-reference.
#
# Usage: scripts/checks/web.sh [repo root]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)

"$root/scripts/deps.sh" emscripten node-acorn nodejs diffutils chromium chromium-driver \
    python3-selenium python3-fonttools fonts-arphic-uming

dir="$root/build-web"
reference="$dir/linux-reference"
designs=$((1 << 20))
jobs=$(nproc)
started=$SECONDS
rm -rf "$dir"
mkdir -p "$dir"
log="$dir/check.log"
: >"$log"

failed() {
    echo "== web: FAILED ($1, see $log)"
    exit 1
}

echo "-- web: build"
if ! { cmake --preset web -S "$root" && cmake --build "$dir" --parallel "$jobs"; } >>"$log" 2>&1; then
    grep -E "error|warning" "$log" | head -n 40 || tail -n 40 "$log"
    failed "build"
fi
echo "-- web: the Linux reference build"
if ! { cmake -S "$root/tests/model/cross" -B "$reference" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$reference" --parallel "$jobs" --target model_results_dump; } >>"$log" 2>&1; then
    tail -n 40 "$log"
    failed "the Linux reference build"
fi

echo "-- web: tables under Node.js"
if ! ctest --test-dir "$dir" --label-exclude browser --output-on-failure --parallel "$jobs" \
    >>"$log" 2>&1; then
    sed -n '/Start/,$p' "$log" | grep -v "^ *Start" | tail -n 60
    failed "tests"
fi

echo "-- web: $designs designs against x86-64 Linux"
# Into files, not pipes: Node.js writes the module's output to a pipe that a
# slow reader has filled with EAGAIN, and Emscripten's runtime then drops it.
linux_results="$dir/results-linux.txt"
web_results="$dir/results-web.txt"
if ! { "$reference/model_results_dump" "$designs" >"$linux_results" &&
    node "$dir/tests/model/model_results_dump.js" "$designs" >"$web_results"; } 2>>"$log"; then
    failed "the designs' results could not be written"
fi
if ! cmp -s "$linux_results" "$web_results"; then
    echo "   first differences (Linux <, web >): V f B K OD ID H -> T"
    diff "$linux_results" "$web_results" | head -n 20 || true
    failed "results differ from x86-64 Linux"
fi

echo "-- web: the site in chromium"
if ! "$root/scripts/build-web.sh" >>"$log" 2>&1; then
    tail -n 40 "$log"
    failed "the site's build"
fi
if ! { cmake --build "$dir/host" --parallel "$jobs" --target dialog_template_rects &&
    "$dir/host/tools/dialog_template_rects" >"$dir/templates.json"; } >>"$log" 2>&1; then
    tail -n 40 "$log"
    failed "the templates for the site's test"
fi
if ! /usr/bin/python3 "$root/tests/web/site_test.py" "$dir/site" "$dir/templates.json" \
    >>"$log" 2>&1; then
    sed -n '/^=====/,$p' "$log" | tail -n 60
    failed "the site in chromium"
fi

echo "-- web: the behaviour tables in chromium"
if ! ctest --test-dir "$dir" --label-regex browser --output-on-failure --parallel "$jobs" \
    >>"$log" 2>&1; then
    grep -E "Failure|FAILED|watchdog|aborted" "$log" | tail -n 40
    failed "the behaviour tables in chromium"
fi

echo "== web: passed ($((SECONDS - started)) s)"
