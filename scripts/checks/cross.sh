#!/usr/bin/env bash
# The model on other processors: 32-bit x86 with SSE2 doubles, 32-bit x86
# with doubles on the x87 unit (its precision set to 53 bits at start, as the
# program does, plus one binary without the setting that must get the hard
# cases wrong), and 64-bit ARM under qemu-user. Each build runs the
# bit-pattern and near-miss tables, then writes the model's results for a
# million generated designs, which must match those of an x86-64 build line
# for line (NaN results compared as NaNs). Builds into build-x86_64,
# build-i386-sse, build-i387 and build-arm64.
#
# Usage: scripts/checks/cross.sh [repo root]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)

# g++-12-multilib rather than g++-multilib: the latter conflicts with the ARM
# cross compiler (cmake/toolchains/i386-common.cmake says what that costs).
"$root/scripts/deps.sh" g++-12-multilib g++-aarch64-linux-gnu qemu-user diffutils

designs=$((1 << 20))
jobs=$(nproc)
# name, toolchain file (none for the x86-64 reference), how to run a binary
builds=(
    "x86_64||"
    "i386-sse|i386-sse2|"
    "i387|i386-x87|"
    "arm64|aarch64-linux-gnu|qemu-aarch64 -L /usr/aarch64-linux-gnu"
)

summary=()
failed=0
fail() {
    summary+=("$1: FAILED ($2)")
    failed=1
}

for entry in "${builds[@]}"; do
    IFS='|' read -r name toolchain runner <<<"$entry"
    dir="$root/build-$name"
    started=$SECONDS
    rm -rf "$dir"
    mkdir -p "$dir"
    log="$dir/check.log"
    configure=(-S "$root/tests/model/cross" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release)
    if [[ -n "$toolchain" ]]; then
        configure+=(--toolchain "$root/cmake/toolchains/$toolchain.cmake")
    fi
    echo "-- $name: build"
    if ! { cmake "${configure[@]}" && cmake --build "$dir" --parallel "$jobs"; } >"$log" 2>&1; then
        tail -n 40 "$log"
        fail "$name" "build, see $log"
        continue
    fi
    echo "-- $name: tables"
    if ! ctest --test-dir "$dir" --output-on-failure >>"$log" 2>&1; then
        sed -n '/Start/,$p' "$log" | tail -n 60
        fail "$name" "tests, see $log"
        continue
    fi
    read -r -a run <<<"$runner"
    if [[ "$name" == x86_64 ]]; then
        reference=("${run[@]}" "$dir/model_results_dump")
    else
        echo "-- $name: $designs designs against x86-64"
        dump=("${run[@]}" "$dir/model_results_dump")
        if ! cmp -s <("${reference[@]}" "$designs") <("${dump[@]}" "$designs"); then
            echo "   first differences (x86-64 <, $name >): V f B K OD ID H -> T"
            diff <("${reference[@]}" "$designs") <("${dump[@]}" "$designs") | head -n 20 || true
            fail "$name" "results differ from x86-64"
            continue
        fi
    fi
    summary+=("$name: passed ($((SECONDS - started)) s)")
done

echo "== cross-processor builds of the model"
printf '   %s\n' "${summary[@]}"
exit "$failed"
