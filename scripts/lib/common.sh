# shellcheck shell=bash
# What the scripts under scripts/ share, sourced first by each of them:
#
#   source "$(dirname "${BASH_SOURCE[0]}")/../lib/common.sh"
#
# It sets the shell's options (errexit, nounset, pipefail) and these:
#   root            the repository this file is in (the REPO_ROOT that a
#                   check's usage line names is this same folder, and is not
#                   read)
#   check           the script's name, for its messages (cross, web, ...)
#   jobs            how many compilers or tests to run at once: ORVELIN_JOBS,
#                   or the number of processors
#   sudo            the command prefix for what needs root: () as root
#   started         $SECONDS at the start, for the time a check took
# and the functions below: need, step, fail, passed, at_exit, wait_for,
# stop, start_xvfb, locked, fresh_build, release_build, built,
# reference_results, source_date_epoch.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
check=${check:-$(basename "$0" .sh)}
jobs=${ORVELIN_JOBS:-$(nproc)}
started=$SECONDS
# shellcheck disable=SC2034 # for the scripts that source this
if ((EUID == 0)); then sudo=(); else sudo=(sudo); fi
# One run of scripts/test.sh, or of a check run by itself: the builds that
# several checks share are made afresh once in it (fresh_build).
export ORVELIN_RUN=${ORVELIN_RUN:-$$-$RANDOM$RANDOM}

# need PACKAGE...: the Debian packages the script needs besides those of the
# normal build (scripts/deps.sh installs what is missing). When
# ORVELIN_DEPS_LIST names a file, they are only added to it and the script
# ends there: scripts/test.sh gathers every check's packages so, and installs
# them all at once before the checks run side by side.
need() {
    if [[ -n "${ORVELIN_DEPS_LIST:-}" ]]; then
        (($# == 0)) || printf '%s\n' "$@" >>"$ORVELIN_DEPS_LIST"
        exit 0
    fi
    "$root/scripts/deps.sh" "$@"
}

step() { echo "-- $check: $*"; }
fail() {
    echo "== $check: FAILED ($*)"
    exit 1
}
# passed [WHAT]: the closing line, with the time the check took.
passed() { echo "== $check: passed${1:+, $1} ($((SECONDS - started)) s)"; }

# at_exit COMMAND...: run when the script ends, however it ends, the last
# registered first; they may read the script's exit_status. An interrupt or
# a TERM ends the script with the status a shell gives for them.
exit_commands=()
at_exit() { exit_commands+=("$(printf '%q ' "$@")"); }
run_exit_commands() {
    exit_status=$?
    local i
    for ((i = ${#exit_commands[@]} - 1; i >= 0; i--)); do
        eval "${exit_commands[i]}" || true
    done
    exit "$exit_status"
}
exit_status=0
trap run_exit_commands EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_for SECONDS COMMAND...: until the command succeeds; fails if it has
# not within SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# stop PID...: ends the processes, if still running, and reaps them.
stop() {
    local pid
    for pid in "$@"; do
        [[ -n "$pid" ]] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# start_xvfb FOLDER [SCREEN]: a virtual X server on the first free display
# number, ended when the script ends; exports DISPLAY. FOLDER holds its
# display number and log. Fails when it has not started within 20 s.
start_xvfb() {
    local folder=$1 screen=${2:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$folder/display" \
        >>"$folder/xvfb.log" 2>&1 &
    xvfb_pid=$!
    at_exit stop "$xvfb_pid"
    wait_for 20 test -s "$folder/display" || return 1
    DISPLAY=":$(head -n1 "$folder/display")"
    export DISPLAY
}

# locked NAME COMMAND...: runs the command (a function too) holding the lock
# NAME (under build-locks/): the checks of scripts/test.sh run side by side,
# and a build that several of them share is configured and built by one at a
# time.
locked() {
    local name=$1
    shift
    mkdir -p "$root/build-locks"
    (
        flock 9
        "$@"
    ) 9>"$root/build-locks/$name.lock"
}

# fresh_build FOLDER CMAKE_ARGUMENTS...: configures the build in FOLDER
# afresh (the folder removed first), with Ninja, once a run: the first
# script of the run that asks for it does; for the later ones it is left as
# it is. CMake's report goes to FOLDER/configure.log, shown when it fails.
fresh_build() {
    locked "$(basename "$1")" configure_afresh "$@" ||
        fail "configuring $(basename "$1"), see $1/configure.log"
}
configure_afresh() {
    local dir=$1
    shift
    [[ "$(cat "$dir/.orvelin-run" 2>/dev/null)" != "$ORVELIN_RUN" ]] || return 0
    rm -rf "$dir"
    mkdir -p "$dir"
    if ! cmake "$@" -B "$dir" -G Ninja >"$dir/configure.log" 2>&1; then
        tail -n 40 "$dir/configure.log"
        return 1
    fi
    echo "$ORVELIN_RUN" >"$dir/.orvelin-run"
}

# release_build: the Release build without tests and benchmarks, in
# build-release: the Debian package's (scripts/checks/package.sh) and that
# of the tools the browser's site is made with (scripts/build-web.sh).
release_build() {
    fresh_build "$root/build-release" -S "$root" -DCMAKE_BUILD_TYPE=Release \
        -DORVELIN_BUILD_TESTS=OFF -DORVELIN_BUILD_BENCH=OFF
}

# built FOLDER LOG [TARGET...]: builds the targets (or all) in FOLDER, its
# output added to LOG; on failure shows the errors and warnings (or the end
# of the log) and fails.
built() {
    local dir=$1 log=$2
    shift 2
    local targets=()
    (($# == 0)) || targets=(--target "$@")
    if ! locked "$(basename "$dir")" cmake --build "$dir" --parallel "$jobs" "${targets[@]}" \
        >>"$log" 2>&1; then
        grep -E "error|warning" "$log" | head -n 40 || tail -n 40 "$log"
        fail "the build in $(basename "$dir"), see $log"
    fi
}

# reference_results DESIGNS: sets reference to the file of the model's
# results for DESIGNS generated designs on x86-64 Linux, which every other
# platform's results must match line for line (scripts/checks/cross.sh,
# web.sh, windows.sh). Made once a run, in build-x86_64: the model built
# alone (tests/model/cross), whose bit-pattern and near-miss tables must
# pass first.
reference_results() {
    local designs=$1 dir="$root/build-x86_64"
    reference="$dir/results-$designs.txt"
    fresh_build "$dir" -S "$root/tests/model/cross" -DCMAKE_BUILD_TYPE=Release
    locked "$(basename "$dir")" write_reference "$dir" "$designs" "$reference" ||
        fail "the x86-64 reference, see $dir/check.log"
}
write_reference() {
    local dir=$1 designs=$2 results=$3
    [[ ! -s "$results" ]] || return 0
    {
        cmake --build "$dir" --parallel "$jobs" &&
            ctest --test-dir "$dir" --output-on-failure &&
            "$dir/model_results_dump" "$designs" >"$results.part"
    } >>"$dir/check.log" 2>&1 || return 1
    mv "$results.part" "$results"
}

# source_date_epoch: prints the time that builds write into what they make
# where a time is asked for (reproducible-builds.org's SOURCE_DATE_EPOCH):
# SOURCE_DATE_EPOCH when exported, else the time of the newest entry of
# packaging/changelog, so that the same commit gives the same bytes.
source_date_epoch() {
    if [[ -n "${SOURCE_DATE_EPOCH:-}" ]]; then
        echo "$SOURCE_DATE_EPOCH"
        return
    fi
    local stamp
    stamp=$(sed -n 's/^ -- .*>  //p' "$root/packaging/changelog" | head -n1)
    [[ -n "$stamp" ]] || fail "packaging/changelog has no trailer line with a date"
    date -d "$stamp" +%s
}
