#!/usr/bin/env bash
# A long soak of the random-order test of the connection (tests/tst_connectionorders.cpp), on
# an optimised build without sanitizers, one process a core, each with seeds of its own.
#   tools/soak-orders.sh [SEQUENCES] [STEPS] [FIRST_SEED] [TEST_FUNCTION]
# Defaults: 100000 sequences of 50 steps from a number taken from the clock, on each road (the
# window's looks, the system's words, no words at all); TEST_FUNCTION plays only that function's
# roads. Each process prints its first number; a failure prints the sequence's number and its shrunk
# steps, and the status is 1.
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-100000} steps=${2:-50} first=${3:-$(date +%s%N)} function=${4:-}
tools/packages.sh install test
cmake --preset soak >/dev/null
cmake --build --preset soak
jobs=$(nproc)
each=$(((sequences + jobs - 1) / jobs))
started=$SECONDS
pids=()
for ((job = 0; job < jobs; job++)); do
    QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=100000000 OSTREVAN_ORDERS_SEED=$((first + job * each)) \
        OSTREVAN_ORDERS_SEQUENCES=$each OSTREVAN_ORDERS_HEARD_SEQUENCES=$each \
        OSTREVAN_ORDERS_STEPS=$steps \
        build/soak/tests/tst_connectionorders -silent -maxwarnings 0 $function \
        >"build/soak/orders-$job.log" 2>&1 &
    pids+=($!)
done
status=0
for ((job = 0; job < jobs; job++)); do
    if ! wait "${pids[$job]}"; then
        status=1
    fi
    grep -h -e 'connection orders' -e FAIL -A3 "build/soak/orders-$job.log" || true
done
echo "soak: $((each * jobs)) sequences of $steps steps from seed $first in $((SECONDS - started)) s:" \
    "$([ "$status" -eq 0 ] && echo nothing found || echo FAILED)"
exit "$status"
