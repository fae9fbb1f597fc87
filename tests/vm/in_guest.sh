#!/bin/bash
# Process 1 of the VM tier's guest, on this machine's own root under an overlay (started by
# guest_init.sh): mounts what a system has, starts systemd-udevd with the project's udev rule,
# makes configfs ready for the gadget, runs each scenario of /vm/job with guest_scenario.sh and
# writes its status, log and time to /vm, then powers the guest off.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
export HOME=/root LANG=C.UTF-8
read -r booted _ </proc/uptime
mkdir -p /dev/pts /dev/shm
mount -t devpts -o gid=5,mode=620,ptmxmode=666 devpts /dev/pts
mount -t tmpfs -o mode=1777 tmpfs /dev/shm
mount -t tmpfs -o mode=1777 tmpfs /tmp
mount -t tmpfs -o mode=755 tmpfs /run
mount -t configfs configfs /sys/kernel/config
ln -sf /proc/self/fd /dev/fd
hostname ostrevan-vm
# shellcheck source=/dev/null
source /vm/job
mkdir -p /run/udev /etc/udev/rules.d
cp "$source_dir/packaging/linux/60-ostrevan-classic.rules" /etc/udev/rules.d/
/lib/systemd/systemd-udevd --daemon --resolve-names=never >/vm/udevd.log 2>&1

# The guest's clock starts from the host's (through the emulated RTC, to the second).
ready_ms=$((($(date +%s%N) - qemu_started) / 1000000))
printf 'boot %d.%ds from the start of qemu to the first scenario (the kernel ran %ss of it)\n' \
    $((ready_ms / 1000)) $((ready_ms % 1000 / 100)) "$booted" >/vm/times.txt
for scenario in "${scenarios[@]}"; do
    started=$(date +%s%N)
    timeout --kill-after=10 "$scenario_seconds" \
        "$source_dir/tests/vm/guest_scenario.sh" "$scenario" >"/vm/$scenario.log" 2>&1
    status=$?
    echo "$status" >"/vm/$scenario.status"
    printf '%s %.1fs status %s\n' "$scenario" "$((($(date +%s%N) - started) / 1000000))e-3" \
        "$status" >>/vm/times.txt
    sync
done
udevadm control --exit 2>/dev/null
sync
# At once, as process 1 may: nothing of this system needs to be shut down.
busybox poweroff -f 2>/dev/null || echo o >/proc/sysrq-trigger
exec sleep 60
