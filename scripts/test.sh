#!/usr/bin/env bash
# Builds Orvelin from scratch and runs every test: the test suite of the
# normal build, then each check under scripts/checks/ (other builds and
# other surroundings of the same code: Clang, other processors, a desktop
# session (bus, accessibility bus, input method), fuzzers, other Chinese
# fonts, the installed package, sanitizers, the style of the sources,
# Wayland, X window managers, the browser, and Windows under Wine).
# From scratch means a fresh configure of build/ and a clean build of it, so
# that nothing a previous build left (a cached option, a stale object or
# generated file) can make the tests pass; each check makes its own builds
# afresh too (and those that two checks share, once: fresh_build in
# scripts/lib/common.sh). scripts/run.sh builds incrementally.
#
# First every check's packages are installed, all at once. Then the checks
# run side by side, ORVELIN_CHECKS_AT_ONCE at a time (half the processors'
# number by default, and two on two, where the fuzzers then run last,
# alone), the longest first; those that use build/ start once it is built. Each writes to a log of its own under
# build-logs/, shown whole if it fails; at the end, each check's time.
# package.sh installs the package system-wide while others run: none of
# them uses the installed program or what it installs (each runs the
# programs of its own builds by their paths), and none runs apt meanwhile,
# since every package was installed before; its own apt waits for the lock.
# scripts/quick-test.sh is the quick loop of every day.
# shellcheck source=lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

logs="$root/build-logs"
rm -rf "$logs"
mkdir -p "$logs"

# The jobs, the longest first, but build first: two more wait for it. A job
# is steps run one after another: "build" builds build/ from scratch;
# "suite" runs its tests; any other step is the check of that name. desktop
# and other-fonts run build/'s suite again, and so after it, not beside it.
# Checks named nowhere here run as jobs of their own, last.
jobs_in_order=(build windows sanitizers web cross clang fuzz "suite desktop other-fonts" wayland
    package style)
# Jobs that start only once the build job has passed.
declare -A after_build=(["suite desktop other-fonts"]=1 [wayland]=1 [window-managers]=1)
# On a machine of fewer than four processors these run last, each alone:
# the fuzzers have both processors for their minute, and the rest none of
# it to wait through.
declare -A alone=()
if (($(nproc) < 4)); then
    alone=([fuzz]=1)
fi
# The fuzzers run for a set time, and find in it what their share of the
# processors lets them: the other jobs run at a lower priority (nice 10),
# so that the two fuzzers run as many inputs as they would alone (and on a
# small machine fuzz runs alone).
lower_priority() { [[ "$1" == fuzz ]] || renice -n 10 -p "$BASHPID" >/dev/null; }
for check in "$root"/scripts/checks/*.sh; do
    name=$(basename "$check" .sh)
    [[ " ${jobs_in_order[*]} " == *" $name "* ]] || jobs_in_order+=("$name")
done

echo "-- test: the packages every check needs"
list="$logs/packages"
: >"$list"
for check in "$root"/scripts/checks/*.sh; do
    ORVELIN_DEPS_LIST=$list bash "$check"
done
mapfile -t packages < <(sort -u "$list")
need "${packages[@]}"

# Half the processors' number of checks at once, but two on two processors:
# there one check's waits (for Wine, a browser, a single-threaded step) are
# the other's time. Each build or test run then gets half the processors
# (at least two).
half=$((($(nproc) + 1) / 2))
at_once=${ORVELIN_CHECKS_AT_ONCE:-$((half >= 2 ? half : 2))}
export ORVELIN_JOBS=${ORVELIN_JOBS:-$((half >= 2 ? half : 2))}

run_step() {
    case $1 in
        build) "$root/scripts/build.sh" --from-scratch ;;
        suite) ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" ;;
        *) bash "$root/scripts/checks/$1.sh" ;;
    esac
}
# run_job JOB: its steps in order, each step's time in its log, and the
# processor time it took.
run_job() {
    local step step_started TIMEFORMAT
    for step in $1; do
        step_started=$SECONDS
        echo "== $step: started"
        TIMEFORMAT="== $step: processor time %0U s user, %0S s system"
        { time run_step "$step"; } 2>&1 || { echo "== $step: FAILED ($((SECONDS - step_started)) s)"; return 1; }
        echo "== $step: took $((SECONDS - step_started)) s"
    done
}

declare -A job_of_pid started_at
alone_running=0
pending=("${jobs_in_order[@]}")
running=0
failed=()
build_state=pending
log_of() { echo "$logs/${1%% *}.log"; }

while ((${#pending[@]} + running > 0)); do
    waiting=()
    for job in "${pending[@]}"; do
        if [[ -n "${after_build[$job]:-}" && "$build_state" == failed ]]; then
            echo "== $job: not run (the build failed)"
            failed+=("$job")
        elif ((running < at_once && !alone_running)) &&
            [[ -z "${after_build[$job]:-}" || "$build_state" == passed ]] &&
            [[ -z "${alone[$job]:-}" || "$running" == 0 ]]; then
            echo "-- test: $job"
            { lower_priority "$job" && run_job "$job"; } >"$(log_of "$job")" 2>&1 </dev/null &
            job_of_pid[$!]=$job
            started_at[$job]=$SECONDS
            running=$((running + 1))
            [[ -z "${alone[$job]:-}" ]] || alone_running=1
        else
            waiting+=("$job")
        fi
    done
    pending=("${waiting[@]}")
    ((running > 0)) || continue
    status=0
    wait -n -p pid || status=$?
    job=${job_of_pid[$pid]}
    running=$((running - 1))
    alone_running=0
    log=$(log_of "$job")
    if ((status == 0)); then
        # The checks' closing lines; for build and suite, which have none,
        # their time.
        awk '/^== [a-z-]+: (started|processor time)/ { next }
             /^== [a-z-]+: took/ && $2 != "build:" && $2 != "suite:" { next }
             /^== |^[0-9]+% tests passed/' "$log"
        [[ "$job" != build ]] || build_state=passed
    else
        echo "== $job: FAILED after $((SECONDS - started_at[$job])) s; its log ($log):"
        cat "$log"
        failed+=("$job")
        [[ "$job" != build ]] || build_state=failed
    fi
done

echo "== each step's time, $at_once at a time ($((SECONDS - started)) s in all):"
for job in "${jobs_in_order[@]}"; do
    log=$(log_of "$job")
    [[ -f "$log" ]] || { echo "   $job: not run"; continue; }
    for step in $job; do
        took=$(sed -n "s/^== $step: took \([0-9]*\) s$/\1 s/p; s/^== $step: FAILED (\([0-9]*\) s)$/\1 s, FAILED/p" "$log")
        processor=$(sed -n "s/^== $step: processor time \([0-9]*\) s user, \([0-9]*\) s system$/\1 + \2/p" "$log")
        echo "   $step: ${took:-not run}${processor:+ (processor $processor s)}"
    done
done
passed_steps=$(cat "$logs"/*.log | grep -c '^== [^ ]*: took [0-9]* s$' || true)
echo "checks: $passed_steps passed, ${#failed[@]} failed"
((${#failed[@]} == 0)) || { echo "FAILED: ${failed[*]}"; exit 1; }
echo "All tests and checks passed."
