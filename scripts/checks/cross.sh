#!/usr/bin/env bash
# The model on other processors: 32-bit x86 with SSE2 doubles, 32-bit x86
# with doubles on the x87 unit (its precision set to 53 bits at start, as the
# program does, plus one binary without the setting that must get the hard
# cases wrong), and 64-bit ARM under qemu-user. Each build runs the
# bit-pattern and near-miss tables, then writes the model's results for a
# million generated designs, which must match those of an x86-64 build line
# for line (NaN results compared as NaNs). The x86-64 build and its results
# are the run's reference, which web.sh and windows.sh compare with too
# (reference_results in scripts/lib/common.sh). Builds into build-x86_64,
# build-i386-sse, build-i387 and build-arm64.
#
# Usage: scripts/checks/cross.sh [REPO_ROOT]
# shellcheck source=../lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"

# g++-12-multilib rather than g++-multilib: the latter conflicts with the ARM
# cross compiler (cmake/toolchains/i386-common.cmake says what that costs).
need g++-12-multilib g++-aarch64-linux-gnu qemu-user diffutils

designs=$((1 << 20))
# name, toolchain file, how to run a binary
builds=(
    "i386-sse|i386-sse2|"
    "i387|i386-x87|"
    "arm64|aarch64-linux-gnu|qemu-aarch64 -L /usr/aarch64-linux-gnu"
)

summary=()
failed=0
# One build, its tables and its designs; in a subshell, so that fail ends
# this build alone.
cross_build() (
    local name=$1 toolchain=$2 runner=$3
    local dir="$root/build-$name" build_started=$SECONDS run
    check="cross ($name)"
    step build
    fresh_build "$dir" -S "$root/tests/model/cross" -DCMAKE_BUILD_TYPE=Release \
        --toolchain "$root/cmake/toolchains/$toolchain.cmake"
    built "$dir" "$dir/check.log"
    step tables
    if ! ctest --test-dir "$dir" --output-on-failure >>"$dir/check.log" 2>&1; then
        sed -n '/Start/,$p' "$dir/check.log" | tail -n 60
        fail "tests, see $dir/check.log"
    fi
    step "$designs designs against x86-64"
    read -r -a run <<<"$runner"
    if ! "${run[@]}" "$dir/model_results_dump" "$designs" >"$dir/results.txt"; then
        fail "the designs' results could not be written"
    fi
    if ! cmp -s "$reference" "$dir/results.txt"; then
        echo "   first differences (x86-64 <, $name >): V f B K OD ID H -> T"
        diff "$reference" "$dir/results.txt" | head -n 20 || true
        fail "results differ from x86-64"
    fi
    echo "$name: passed ($((SECONDS - build_started)) s)" >"$dir/summary"
)

step "x86-64, the reference"
reference_results "$designs"
summary+=("x86_64: the reference, tables passed ($((SECONDS - started)) s)")
for entry in "${builds[@]}"; do
    IFS='|' read -r name toolchain runner <<<"$entry"
    rm -f "$root/build-$name/summary"
    if cross_build "$name" "$toolchain" "$runner"; then
        summary+=("$(cat "$root/build-$name/summary")")
    else
        summary+=("$name: FAILED")
        failed=1
    fi
done

echo "== cross-processor builds of the model"
printf '   %s\n' "${summary[@]}"
((failed == 0)) || fail "see above"
passed
