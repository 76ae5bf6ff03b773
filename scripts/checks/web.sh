#!/usr/bin/env bash
# The browser's build (the CMake preset "web", Debian's Emscripten): under
# Node.js, the model's bit-pattern and near-miss tables, the number text's
# tables and the resources; then the model's results for a million generated
# designs, which must match those of an x86-64 Linux build line for line, as
# scripts/checks/cross.sh checks the other processors (the same NaN bits
# too: the engines on x86 pass on x86's default NaN). Then it builds the site
# (scripts/build-web.sh) and runs it in each browser engine (chromium,
# WebKitGTK's MiniBrowser, firefox-esr: tests/web/engines.py) with trusted
# input (tests/web/site_test.py): the page, the names, the layout in dialog
# units against the templates, typing, keys, prompts, the About box, the
# endings and opening again, and opening with no network; the same on
# phones and tablets in chromium, their screens and touch emulated, tapped
# and pressed with the touch screen's own events (tests/web/phone_test.py);
# the site's delivery: a second build gives the same bytes in every file;
# run.sh --web's server (tests/web/serve_test.py); an update reaches a
# visitor within two reloads and a first visit fetches each file once
# (tests/web/update_test.py); a start that fails says why
# (start_failure_test.py); the one-file edition opens from disk and computes
# in each engine (single_file_test.py); and the behaviour tables on the web
# backend (NAME_web_ENGINE, tests/web/behaviour_test.py) in the same engines.
# The dialogs' screenshots are left in build-web/screenshots. Builds into
# build-web (the site in build-web/site),
# this machine's tools into build-release (shared with
# scripts/checks/package.sh), and the x86-64 reference into build-x86_64
# (shared with cross.sh and windows.sh).
#
# Usage: scripts/checks/web.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need emscripten node-acorn node-terser nodejs diffutils chromium chromium-driver python3-selenium \
    webkit2gtk-driver xvfb firefox-esr python3-websockets python3-fonttools python3-brotli \
    fonts-arphic-uming librsvg2-bin

dir="$root/build-web"
designs=$((1 << 20))
log="$dir/check.log"

step build
fresh_build "$dir" --preset web -S "$root"
built "$dir" "$log"

step "tables under Node.js"
if ! ctest --test-dir "$dir" --label-exclude browser --output-on-failure --parallel "$jobs" \
    >>"$log" 2>&1; then
    sed -n '/Start/,$p' "$log" | grep -v "^ *Start" | tail -n 60
    fail "tests, see $log"
fi

step "$designs designs against x86-64 Linux"
reference_results "$designs"
# Into a file, not a pipe: Node.js writes the module's output to a pipe that
# a slow reader has filled with EAGAIN, and Emscripten's runtime then drops it.
web_results="$dir/results-web.txt"
node "$dir/tests/model/model_results_dump.js" "$designs" >"$web_results" 2>>"$log" ||
    fail "the designs' results could not be written, see $log"
if ! cmp -s "$reference" "$web_results"; then
    echo "   first differences (Linux <, web >): V f B K OD ID H -> T"
    diff "$reference" "$web_results" | head -n 20 || true
    fail "results differ from x86-64 Linux"
fi

step "the site in chromium, WebKit and Firefox"
release_build
"$root/scripts/build-web.sh" >>"$log" 2>&1 || { tail -n 40 "$log"; fail "the site's build, see $log"; }
host="$root/build-release"
built "$host" "$log" dialog_template_rects
"$host/tools/dialog_template_rects" >"$dir/templates.json" 2>>"$log" ||
    fail "the templates for the site's test, see $log"
rm -rf "$dir/screenshots"
# site_in ENGINE: the site's test in ENGINE, its output in site-ENGINE.log.
site_in() {
    local begun=$SECONDS status=0
    ORVELIN_SCREENSHOTS="$dir/screenshots" /usr/bin/python3 "$root/tests/web/site_test.py" \
        "$dir/site" "$dir/templates.json" --engine="$1" >"$dir/site-$1.log" 2>&1 || status=$?
    echo "   $1: $((SECONDS - begun)) s" >>"$dir/site-$1.log"
    return "$status"
}
engines=(chromium webkit firefox)
# Side by side where there are processors for them; their waits are bounded
# by each browser's own first opening, so a busy machine is given time.
failed=()
if ((jobs >= 3)); then
    pids=()
    for engine in "${engines[@]}"; do
        site_in "$engine" &
        pids+=($!)
    done
    for i in "${!engines[@]}"; do
        wait "${pids[i]}" || failed+=("${engines[i]}")
    done
else
    for engine in "${engines[@]}"; do
        site_in "$engine" || failed+=("$engine")
    done
fi
for engine in "${engines[@]}"; do
    cat "$dir/site-$engine.log" >>"$log"
    tail -n 1 "$dir/site-$engine.log"
done
for engine in "${failed[@]}"; do
    echo "   $engine:"
    sed -n '/^=====/,$p' "$dir/site-$engine.log" | tail -n 40
done
((${#failed[@]} == 0)) || fail "the site in ${failed[*]}, see $dir/site-ENGINE.log"

step "the site on phones and tablets in chromium"
if ! /usr/bin/python3 "$root/tests/web/phone_test.py" "$dir/site" >>"$log" 2>&1; then
    sed -n '/^=====/,$p' "$log" | tail -n 60
    fail "the site on phones and tablets in chromium, see $log"
fi

step "the site built again, the same bytes"
rm -rf "$dir/site-first"
cp -r "$dir/site" "$dir/site-first"
"$root/scripts/build-web.sh" >>"$log" 2>&1 || { tail -n 40 "$log"; fail "the site's second build, see $log"; }
diff -rq "$dir/site-first" "$dir/site" || fail "a second build of the site differs from the first"
rm -rf "$dir/site-first"

step "the site's server, updates, failed starts and one-file edition"
for test in serve_test update_test start_failure_test early_input_test single_file_test; do
    if ! /usr/bin/python3 "$root/tests/web/$test.py" "$dir/site" >>"$log" 2>&1; then
        sed -n '/^=====/,$p' "$log" | tail -n 60
        fail "tests/web/$test.py, see $log"
    fi
done

step "the behaviour tables in chromium, WebKit and Firefox"
if ! ctest --test-dir "$dir" --label-regex browser --output-on-failure --parallel "$jobs" \
    >>"$log" 2>&1; then
    grep -E "Failure|FAILED|watchdog|aborted" "$log" | tail -n 40
    fail "the behaviour tables in the browsers, see $log"
fi
# Each engine's share of the tables' time, from CTest's summary.
sed -n '/^Label Time Summary:/,/^$/p' "$log" | tail -n 6 | grep -E "chromium|webkit|firefox" |
    sed 's/^/   /' || true
passed
