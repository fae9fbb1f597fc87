#!/bin/bash
# The project's udev rule under the guest's real systemd-udevd (in_guest.sh installed it in
# /etc/udev/rules.d): a gadget whose manufacturer is KYR7 gets a port whose properties hold
# ID_MM_DEVICE_IGNORE=1 and the uaccess tag; one whose manufacturer is "kyr7" gets neither.
#   check_udev_in_guest.sh FAKEUSB
set -uo pipefail
fakeusb=$1
if [ "${2:-}" = --look ]; then
    # Inside ostrevan-fakeusb: the gadget is bound and its port is there.
    expected=$3
    port=
    for entry in /sys/class/tty/ttyACM*; do
        [[ $(realpath "$entry") == */dummy_hcd.* ]] && port=/dev/${entry##*/}
    done
    [ -n "$port" ] || { echo "FAILED: no ttyACM port under dummy_hcd"; exit 1; }
    udevadm settle --timeout=60 || { echo "FAILED: udev did not settle"; exit 1; }
    properties=$(udevadm info --query=property --name="$port")
    echo "$port, manufacturer $(cat "$(realpath "/sys/class/tty/${port#/dev/}")/../../../manufacturer" 2>/dev/null):"
    grep -E '^(ID_VENDOR|ID_MM_DEVICE_IGNORE|TAGS|CURRENT_TAGS|DEVNAME)=' <<<"$properties"
    ignore=$(grep -cx 'ID_MM_DEVICE_IGNORE=1' <<<"$properties")
    tags=$(grep '^TAGS=' <<<"$properties")
    if [ "$expected" = yes ] && [ "$ignore" = 1 ] && [[ $tags == *:uaccess:* ]]; then exit 0; fi
    if [ "$expected" = no ] && [ "$ignore" = 0 ] && [[ $tags != *:uaccess:* ]]; then exit 0; fi
    echo "FAILED: $port should match the rule: $expected"
    exit 1
fi
failures=0
for case in KYR7:yes kyr7:no; do
    "$fakeusb" --gadget --port "ttyACM0:${case%:*}:normal" -- "$0" "$fakeusb" --look "${case#*:}" ||
        failures=$((failures + 1))
done
[ "$failures" -eq 0 ] && echo "passed: udev-rule"
exit "$failures"
