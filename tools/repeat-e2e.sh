#!/usr/bin/env bash
# Runs end-to-end scenarios again and again on a built tree, and says how often each passed.
#   tools/repeat-e2e.sh [-n N] [-b BUILD_DIR] [SCENARIO...]
# SCENARIO is a CTest name or the part after e2e_ui_ (close-unsent); none means every e2e_ui_*
# test of the tree. N defaults to 20, BUILD_DIR to build/test. A failed run keeps its CTest
# output in BUILD_DIR/repeat-e2e/<test>-<run>.log, and what the scenario left in e2e-output
# (the screen reader's transcript and log, the program's output, the failure's screenshot) in
# BUILD_DIR/repeat-e2e/<test>-<run>/. Exits non-zero when any run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=20 build=build/test
while getopts "n:b:" option; do
    case "$option" in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) echo "usage: $0 [-n N] [-b BUILD_DIR] [SCENARIO...]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ -f "$build/CTestTestfile.cmake" ] || { echo "no built tree at $build (run ./test or cmake --build --preset test)" >&2; exit 2; }

tests=()
for name in "$@"; do
    case "$name" in e2e_*) tests+=("$name") ;; *) tests+=("e2e_ui_$name") ;; esac
done
if [ ${#tests[@]} -eq 0 ]; then
    mapfile -t tests < <(ctest --test-dir "$build" -N | sed -n 's/^ *Test *#[0-9]*: \(e2e_ui_.*\)$/\1/p')
fi
logs="$build/repeat-e2e"
mkdir -p "$logs"
failed_any=0
printf '%-36s %6s %6s\n' scenario passed failed
for test in "${tests[@]}"; do
    passed=0 failed=0
    for ((run = 1; run <= runs; run++)); do
        if ctest --test-dir "$build" -R "^${test}\$" --output-on-failure >"$logs/$test-$run.log" 2>&1 \
            && grep -q '100% tests passed' "$logs/$test-$run.log"; then
            passed=$((passed + 1))
            rm -f "$logs/$test-$run.log"
        else
            failed=$((failed + 1))
            mkdir -p "$logs/$test-$run"
            for kept in speech.txt orca-debug.txt program-output.txt failure.png; do
                cp "$build/tests/e2e-output/${test#e2e_ui_}-$kept" "$logs/$test-$run/" 2>/dev/null || true
            done
        fi
    done
    [ "$failed" -eq 0 ] || failed_any=1
    printf '%-36s %6d %6d\n' "$test" "$passed" "$failed"
done
exit "$failed_any"
