#!/bin/busybox sh
# /init of the VM tier's initramfs (made by make_guest.sh). Loads the modules in
# /lib/modules/load-order, mounts the host's root (9p tag "hostroot") read-only under an overlay
# on tmpfs, the scenario's share (9p tag "vmshare") on /vm, and starts the program that the
# kernel's command line names as ostrevan.run=PATH there, as process 1.
/bin/busybox --install -s /bin
export PATH=/bin

stop() {
    echo "guest init: $*"
    poweroff -f
}

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
for module in $(cat /lib/modules/load-order); do
    insmod "/lib/modules/$module" || stop "cannot load $module"
done
run=
for word in $(cat /proc/cmdline); do
    case "$word" in ostrevan.run=*) run=${word#ostrevan.run=} ;; esac
done
[ -n "$run" ] || stop "no ostrevan.run= on the kernel's command line"

mkdir -p /lower /layers /root
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288,cache=loose,ro hostroot /lower ||
    stop "cannot mount the host's root over 9p"
mount -t tmpfs -o mode=755 layers /layers
mkdir -p /layers/upper /layers/work
mount -t overlay -o lowerdir=/lower,upperdir=/layers/upper,workdir=/layers/work overlay /root ||
    stop "cannot make the overlay"
mkdir -p /root/vm
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288 vmshare /root/vm ||
    stop "cannot mount the scenario's share over 9p"
for folder in /proc /sys /dev; do
    mount --move "$folder" "/root$folder"
done
exec switch_root /root "$run"
