#!/usr/bin/env bash
# Runs `udevadm test` with the staged rule against a made-up sysfs tree: a ttyACM0 under a USB
# device whose manufacturer is KYR7 must get the uaccess tag and ID_MM_DEVICE_IGNORE=1; one
# whose manufacturer differs in case or is cut short gets neither. (udev drops trailing blanks
# of attributes before it compares, as it does the newline that ends every sysfs value.)
#   tests/install/check_udev_rule.sh RULE_FILE
# Inside a private mount namespace (root, or a user namespace): tmpfs over /sys, /dev,
# /run/udev and the system's rule folders, so only this rule is read and nothing is written.
set -euo pipefail
rule=$(realpath "$1")

if [ "${OSTREVAN_IN_NAMESPACE:-}" != 1 ]; then
    failures=0
    for case in "KYR7:yes" "kyr7:no" "KYR:no"; do
        manufacturer=${case%:*} expected=${case##*:}
        if [ "$(id -u)" -eq 0 ]; then unshare=(unshare --mount --propagation private)
        else unshare=(unshare --mount --map-root-user --propagation private); fi
        output=$(OSTREVAN_IN_NAMESPACE=1 "${unshare[@]}" "$0" "$rule" "$manufacturer")
        tags=$(grep '^TAGS=' <<<"$output" || true)
        ignore=$(grep -c '^ID_MM_DEVICE_IGNORE=1$' <<<"$output" || true)
        if [ "$expected" = yes ]; then
            [[ $tags == *:uaccess:* && $ignore == 1 ]] && continue
        else
            [[ $tags != *:uaccess:* && $ignore == 0 ]] && continue
        fi
        echo "FAILED: udev rule with manufacturer '$manufacturer' (should match: $expected):" \
             "$tags, ID_MM_DEVICE_IGNORE lines: $ignore" >&2
        failures=$((failures + 1))
    done
    [ "$failures" -eq 0 ] && echo "udev rule: KYR7 gets uaccess and ModemManager's ignore, others do not"
    exit "$failures"
fi

manufacturer=$2
mount -t tmpfs fakesys /sys
mount -t tmpfs fakedev /dev
mkdir -p /run/udev
mount -t tmpfs fakeudev /run/udev
# Only this rule: the system's own folders are covered too.
for folder in /etc/udev/rules.d /usr/lib/udev/rules.d; do
    if [ -d "$folder" ]; then mount -t tmpfs norules "$folder"; fi
done
mkdir -p /run/udev/rules.d
cp "$rule" /run/udev/rules.d/
# /sys/devices/.../usb1/1-1 (the USB device, with its manufacturer) / 1-1:1.0 (the interface)
# / tty/ttyACM0, each a device with a uevent file and a subsystem.
usb=/sys/devices/pci0000:00/0000:00:14.0/usb1
device=$usb/1-1
tty=$device/1-1:1.0/tty/ttyACM0
mkdir -p "$tty" /sys/class/tty /sys/bus/usb
for folder in /sys/devices/pci0000:00/0000:00:14.0 "$usb" "$device" "$device/1-1:1.0"; do
    touch "$folder/uevent"
done
ln -s ../../../../bus/usb "$usb/subsystem"
ln -s ../../../../../bus/usb "$device/subsystem"
ln -s ../../../../../../bus/usb "$device/1-1:1.0/subsystem"
printf 'DEVTYPE=usb_device\n' >"$device/uevent"
printf '%s' "$manufacturer" >"$device/manufacturer"
printf 'MAJOR=166\nMINOR=0\nDEVNAME=ttyACM0\n' >"$tty/uevent"
echo "166:0" >"$tty/dev"
ln -s ../../../../../../../../class/tty "$tty/subsystem"
ln -s ../../devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0/tty/ttyACM0 /sys/class/tty/ttyACM0
# The tree is not a real sysfs; this lets udev take it all the same.
SYSTEMD_DEVICE_VERIFY_SYSFS=0 udevadm test /sys/class/tty/ttyACM0 2>&1
