#!/bin/bash
# Runs one VM scenario inside the guest (in_guest.sh calls it, with /vm/job read):
#   guest_scenario.sh SCENARIO[#N]
# (#N tells repeated runs of one scenario in one boot apart: tests/vm/repeat_vm.sh.)
# udev-rule checks the udev rule under the guest's systemd-udevd; kernel-facts (kernel_facts.py)
# what the kernel does with a pulled and replugged port; every-byte (every_byte.sh) each byte
# value a tty may treat specially, through ostrevan-cli; the others drive the program through
# drive_vm.py, against the device simulator on the USB gadget.
set -euo pipefail
scenario=${1%%#*}
# shellcheck source=/dev/null
source /vm/job
here=$source_dir/tests/vm
export LANGUAGE=en
if [ "$scenario" = udev-rule ]; then
    exec "$here/check_udev_in_guest.sh" "$fakeusb"
fi
if [ "$scenario" = every-byte ]; then
    exec "$here/every_byte.sh" "$fakeusb" "$(dirname "$program")/ostrevan-cli"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/events" "$work/control"
export OSTREVAN_E2E_CONTROL="$work/control"
gadget=("$fakeusb" --gadget --events "$work/events" --control "$work/control"
        --port ttyACM0:KYR7:normal --)
if [ "$scenario" = kernel-facts ]; then
    exec "${gadget[@]}" /usr/bin/python3 "$here/kernel_facts.py" "$work/events"
fi
"${gadget[@]}" dbus-run-session -- /usr/bin/python3 "$here/drive_vm.py" "$program" "$work/events" \
    /vm/e2e "$scenario"
