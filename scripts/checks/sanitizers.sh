#!/usr/bin/env bash
# The whole test suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer, halting on the first error, and with
# LeakSanitizer looking at every test binary as it ends (the "sanitizers"
# presets of CMakePresets.json), then once more in a desktop's surroundings
# (scripts/checks/desktop.sh: a session bus, the accessibility bus, fcitx5).
# Builds from scratch into build-sanitizers/.
set -euo pipefail
root=$(cd "${1:?usage: sanitizers.sh REPO_ROOT}" && pwd)
"$root/scripts/deps.sh"

start=$SECONDS
cd "$root"
rm -rf "$root/build-sanitizers"
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers --parallel "$(nproc)"
built=$((SECONDS - start))

status=0
ctest --preset sanitizers --parallel "$(nproc)" || status=$?
tested=$((SECONDS - start - built))
if ((status == 0)); then
    bash "$root/scripts/checks/desktop.sh" "$root" --preset sanitizers || status=$?
fi
if ((status != 0)); then
    echo "sanitizers: FAILED (see the report above; build ${built} s, $((SECONDS - start)) s in all)"
    exit 1
fi
echo "sanitizers: every test passed under ASan, UBSan and LSan, and again on a desktop" \
    "(build ${built} s, tests ${tested} s, $((SECONDS - start)) s in all)"
