#!/usr/bin/env bash
# Runs VM scenarios again and again in one boot, and says how often each passed.
#   tests/vm/repeat_vm.sh [-n N] [-b PROGRAM_BUILD] [-o RESULTS_DIR] SCENARIO...
# Each SCENARIO runs N times (default 10), in turn with the others (run 1 of each, then run 2,
# ...), against PROGRAM_BUILD (default build/default); the guest is build/test/vm-guest. Each
# run's log stays in RESULTS_DIR (default build/test/vm-repeat) as SCENARIO#RUN.log, with the
# times in times.txt. Exits non-zero when any run failed or the guest did not finish.
set -uo pipefail
cd "$(dirname "$0")/../.."
runs=10 build=build/default results=build/test/vm-repeat
while getopts "n:b:o:" option; do
    case "$option" in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    o) results=$OPTARG ;;
    *) echo "usage: $0 [-n N] [-b PROGRAM_BUILD] [-o RESULTS_DIR] SCENARIO..." >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-n N] [-b PROGRAM_BUILD] [-o RESULTS_DIR] SCENARIO..." >&2; exit 2; }
entries=()
for ((run = 1; run <= runs; run++)); do
    for scenario in "$@"; do entries+=("$scenario#$run"); done
done
tests/vm/run_vm.sh build/test/vm-guest "$results" "$build/lib/ostrevan-classic" \
    "$build/tools/ostrevan-fakeusb" "${entries[@]}"
booted=$?
failed_any=$booted
printf '%-24s %6s %6s\n' scenario passed failed
for scenario in "$@"; do
    passed=0 failed=0
    for ((run = 1; run <= runs; run++)); do
        if [ "$(cat "$results/$scenario#$run.status" 2>/dev/null)" = 0 ]; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
        fi
    done
    [ "$failed" -eq 0 ] || failed_any=1
    printf '%-24s %6d %6d\n' "$scenario" "$passed" "$failed"
done
exit "$failed_any"
