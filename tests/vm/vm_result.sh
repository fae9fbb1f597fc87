#!/usr/bin/env bash
# One VM scenario's CTest test: shows what the scenario wrote in the guest and ends with its
# status (run_vm.sh, the vm_boot test, ran it).
#   tests/vm/vm_result.sh RESULTS_DIR SCENARIO
set -uo pipefail
results=$1 scenario=$2
if [ ! -f "$results/$scenario.status" ]; then
    echo "FAILED: the guest left no result for $scenario in $results (see the vm_boot test)" >&2
    exit 1
fi
cat "$results/$scenario.log"
grep "^$scenario " "$results/times.txt" 2>/dev/null
exit "$(cat "$results/$scenario.status")"
