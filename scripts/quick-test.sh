#!/usr/bin/env bash
# The everyday loop: builds and runs only the tests that need no window
# system and no toolkit, in a build of their own (build-quick/, configured
# once, then built incrementally): the model's tables (bit patterns, near
# misses, the MPFR reference), the portable core's (number text, float
# conversion, UTF-8, icon images, edit-box rules, dialog placement, the
# resources) and the behaviour tables on the null backend, with the null
# backend's own tests.
#
# Left to ./scripts/test.sh: every test on Qt (offscreen and xcb), the
# program itself, the soak and start-up tests, the other compilers and
# processors, the sanitizers, the fuzzers, Wayland, the desktop session,
# other fonts, the Debian package, the browser, Windows under Wine, and the
# style check (scripts/checks/style.sh).
#
# Usage: scripts/quick-test.sh [CTEST_ARGUMENTS...]
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
need

dir="$root/build-quick"
tests='^(model_|number_text_|float_conversion_|utf8_|icon_image_|edit_box_rules_|null_backend_'
tests+='|dialog_placement_|resources_test$|behaviour_.*_null$)'

if [[ ! -f "$dir/build.ninja" ]]; then
    fresh_build "$dir" -S "$root" -DCMAKE_BUILD_TYPE=Release -DORVELIN_BUILD_BENCH=OFF
fi
# The tests' executables have the tests' names.
mapfile -t targets < <(ctest --test-dir "$dir" -N -R "$tests" | sed -n 's/^ *Test *#[0-9]*: //p')
((${#targets[@]} > 0)) || fail "no test matches $tests"
built "$dir" "$dir/build.log" "${targets[@]}"
ctest --test-dir "$dir" -R "$tests" --output-on-failure --parallel "$jobs" "$@"
