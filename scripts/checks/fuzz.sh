#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time (ORVELIN_FUZZ_SECONDS, 60 by
# default), the two side by side, each from its committed seed corpus under
# tests/fuzz/corpus/. Built with clang 14 and AddressSanitizer and
# UndefinedBehaviorSanitizer (the "fuzz" preset) from scratch into
# build-fuzz/. Any crash, sanitizer report, leak, timeout or failed
# property is a finding; the input that gave it is kept under
# build-fuzz/findings/ and the check fails.
#
# Usage: scripts/checks/fuzz.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
need clang-14 libclang-rt-14-dev

seconds=${ORVELIN_FUZZ_SECONDS:-60}
targets=(number_text calculate)
build="$root/build-fuzz"

step build
fresh_build "$build" --preset fuzz -S "$root"
built "$build" "$build/check.log" "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan-suppressions.txt:print_suppressions=0
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

step "${targets[*]}, $seconds s each"
declare -A pids
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/findings/$target"
    # New inputs go to the first folder; the committed seeds stay as they are.
    "$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target/" \
        "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" \
        >"$build/$target.log" 2>&1 &
    pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
    status=0
    wait "${pids[$target]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log" | tail -1)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/$target.log" | tail -1)
    if ((status != 0)) || [[ -n "$(ls -A "$build/findings/$target")" ]]; then
        failed=1
        echo "fuzz: $target FAILED (exit $status); the end of its log:"
        grep -v 'This plugin does not support' "$build/$target.log" | tail -40
        echo "fuzz: inputs kept in $build/findings/$target/"
    else
        echo "   $target: no findings in ${runs:-?} runs, ${speed:-?} per second"
    fi
done
((failed == 0)) || fail "findings, see above"
passed "every target ran ${seconds} s without a finding"
