#!/usr/bin/env bash
# One valgrind memcheck run of the end-to-end road: the real program (a build without the
# sanitizers) against a simulated device on a fake USB port, driven through the alarms
# scenario (connect, New, units, Edit, Test, two uploads), then ended with SIGTERM. Fails on
# any memory error or definite leak; the suppressions (toolkit.supp) cover the toolkit's and
# the X client library's own noise only.
#   tests/memcheck/run_memcheck.sh BUILD_DIR [OUTPUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
out=$(realpath -m "${2:-$build/memcheck}")
mkdir -p "$out"
log=$out/memcheck.log
wrapper=$out/ostrevan-classic-under-valgrind
cat >"$wrapper" <<WRAPPER
#!/usr/bin/env bash
exec "$here/under-valgrind.sh" "$log" "$build/lib/ostrevan-classic"
WRAPPER
chmod +x "$wrapper"
status=0
"$here/../e2e/run_ui_scenario.sh" "$build/tools/ostrevan-fakeusb" \
    "$build/tools/libostrevan_ioctl_shim.so" "$wrapper" "$out" alarms ttyACM0:KYR7:normal ||
    status=$?
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:" "$log" || true
if [ "$status" -ne 0 ]; then
    echo "FAILED: memcheck run (status $status); the whole report: $log" >&2
    cat "$log" >&2
    exit 1
fi
echo "memcheck: no errors, no definite leaks ($log)"
