#!/usr/bin/env bash
# Boots the VM tier's guest once and runs scenarios in it, one after the other, against the
# real kernel's USB stack (see docs/testing.md); brings back each one's status and log.
#   tests/vm/run_vm.sh GUEST_DIR RESULTS_DIR PROGRAM FAKEUSB SCENARIO...
# GUEST_DIR holds the guest that make_guest.sh makes (made or kept first); RESULTS_DIR is shared
# with the guest: it gets <scenario>.status (the scenario's exit status), <scenario>.log, the
# end-to-end output in e2e/, the guest's console in console.log and the times in times.txt.
# PROGRAM is the program under test, FAKEUSB the device simulator (ostrevan-fakeusb); both are
# run inside the guest from this machine's own root. OSTREVAN_VM_SCENARIO_SECONDS bounds each
# scenario in the guest (default 300), and qemu is ended once the boot and every scenario
# together have had their time.
# Exits 0 when the guest ran every scenario and each has a status (whatever it is: the
# scenario's own CTest test reads it, with vm_result.sh), non-zero with the reason otherwise.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
guest=$1 results=$2 program=$3 fakeusb=$4
shift 4
scenarios=("$@")
scenario_seconds=${OSTREVAN_VM_SCENARIO_SECONDS:-300}
boot_seconds=180

fail() { echo "run_vm.sh: $*" >&2; exit 1; }
qemu=$(command -v qemu-system-x86_64) ||
    fail "qemu-system-x86_64 is missing: the VM tier needs qemu-system-x86 (tools/packages.sh install test)"
for file in "$program" "$fakeusb"; do
    [ -x "$file" ] || fail "$file is missing: build it first (cmake --build --preset default)"
done
[ ${#scenarios[@]} -gt 0 ] || fail "no scenario given"
"$here/make_guest.sh" "$guest" || fail "the guest could not be made (see above)"

rm -rf "$results"
mkdir -p "$results/e2e"
results=$(cd "$results" && pwd)
{
    printf 'source_dir=%q\nprogram=%q\nfakeusb=%q\nscenario_seconds=%q\n' \
        "$source_dir" "$(realpath "$program")" "$(realpath "$fakeusb")" "$scenario_seconds"
    printf 'scenarios=(%s)\n' "${scenarios[*]}"
    printf 'export OSTREVAN_VM_REPLUGS=%q\n' "${OSTREVAN_VM_REPLUGS:-5}"
    printf 'qemu_started=%s\n' "$(date +%s%N)"
} >"$results/job"

limit=$((boot_seconds + scenario_seconds * ${#scenarios[@]}))
started=$SECONDS
# TCG only: with KVM this guest hung before its kernel started.
timeout --kill-after=10 "$limit" "$qemu" -accel tcg -cpu max -smp 2 -m 2048 \
    -nodefaults -display none -no-reboot \
    -serial "file:$results/console.log" \
    -kernel "$guest/vmlinuz" -initrd "$guest/initramfs.gz" \
    -append "console=ttyS0 panic=-1 loglevel=4 ostrevan.run=$here/in_guest.sh" \
    -virtfs local,path=/,mount_tag=hostroot,security_model=none,readonly=on,multidevs=remap \
    -virtfs "local,path=$results,mount_tag=vmshare,security_model=none,multidevs=remap"
status=$?
wall=$((SECONDS - started))
echo "vm: qemu ended with status $status after ${wall}s"
[ -f "$results/times.txt" ] && cat "$results/times.txt"
[ "$status" -eq 124 ] || [ "$status" -eq 137 ] &&
    fail "qemu was ended after ${limit}s; the guest's console ends with: $(tail -5 "$results/console.log")"
[ "$status" -eq 0 ] || fail "qemu failed with status $status (console: $results/console.log)"
missing=()
for scenario in "${scenarios[@]}"; do
    [ -f "$results/$scenario.status" ] || missing+=("$scenario")
done
[ ${#missing[@]} -eq 0 ] ||
    fail "no result from ${missing[*]}; the guest's console ends with: $(tail -5 "$results/console.log")"
for scenario in "${scenarios[@]}"; do
    echo "vm: $scenario: status $(cat "$results/$scenario.status")"
done
