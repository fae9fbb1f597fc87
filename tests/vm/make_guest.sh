#!/usr/bin/env bash
# Makes the guest of the VM tier in GUEST_DIR: Debian's kernel (the image package that
# linux-image-amd64 depends on, fetched with apt-get download and unpacked, never installed)
# and a busybox-static initramfs whose /init (guest_init.sh) loads the USB, 9p and overlay
# modules and boots this machine's own root, read-only, with an overlay on tmpfs.
#   tests/vm/make_guest.sh GUEST_DIR
# Kept while the kernel package's version and the files the initramfs is made of are the same;
# made again when either changes.
set -euo pipefail
guest=$1
here=$(cd "$(dirname "$0")" && pwd)

# The guest's modules, with their dependencies added below in the order they must load.
modules=(virtio_pci 9pnet_virtio 9p overlay dummy_hcd libcomposite usb_f_acm cdc-acm)

fail() { echo "make_guest.sh: $*" >&2; exit 1; }
for tool in apt-get apt-cache dpkg-deb depmod modprobe cpio gzip; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/packages.sh install test)"
done
busybox=/bin/busybox
file_type=$(LC_ALL=C file -b "$busybox" 2>/dev/null || true)
[[ $file_type == *"statically linked"* ]] ||
    fail "$busybox is not a static busybox (the package busybox-static; tools/packages.sh install test)"

image_package=$(apt-cache depends linux-image-amd64 2>/dev/null |
                awk '$1 == "Depends:" && $2 ~ /^linux-image-/ { print $2; exit }')
[ -n "$image_package" ] ||
    fail "apt knows no linux-image-amd64 and its kernel (apt-get update first)"
version=$(apt-cache policy "$image_package" | awk '$1 == "Candidate:" { print $2 }')
[ -n "$version" ] && [ "$version" != "(none)" ] || fail "no version of $image_package to fetch"

stamp="$image_package $version $(cat "$here/make_guest.sh" "$here/guest_init.sh" | sha256sum | cut -c1-16)"
if [ -f "$guest/stamp" ] && [ "$(cat "$guest/stamp")" = "$stamp" ] &&
   [ -f "$guest/vmlinuz" ] && [ -f "$guest/initramfs.gz" ]; then
    echo "guest: kept ($stamp)"
    exit 0
fi

echo "guest: making it ($stamp)"
rm -rf "$guest"
mkdir -p "$guest/package"
# apt-get download writes into the current folder.
(cd "$guest/package" && apt-get download -q "$image_package=$version") ||
    fail "apt-get download $image_package=$version failed"
dpkg-deb -x "$guest/package/"*.deb "$guest/package/root"
kernel_root=$guest/package/root
release=$(ls "$kernel_root/lib/modules")
depmod -b "$kernel_root" "$release"

initramfs=$guest/initramfs
mkdir -p "$initramfs"/{bin,dev,proc,sys,lib/modules}
cp "$busybox" "$initramfs/bin/busybox"
cp "$here/guest_init.sh" "$initramfs/init"
chmod 755 "$initramfs/init"
# modprobe resolves the dependencies from modules.dep; each module is copied once, in order.
: >"$initramfs/lib/modules/load-order"
for module in "${modules[@]}"; do
    modprobe -d "$kernel_root" -S "$release" --show-depends "$module" ||
        fail "the kernel $release has no module $module"
done | awk '$1 == "insmod" { print $2 }' | while read -r path; do
    name=$(basename "$path")
    grep -qx "$name" "$initramfs/lib/modules/load-order" && continue
    cp "$path" "$initramfs/lib/modules/$name"
    echo "$name" >>"$initramfs/lib/modules/load-order"
done
(cd "$initramfs" && find . | cpio --quiet -o -H newc | gzip -1) >"$guest/initramfs.gz"
cp "$kernel_root/boot/vmlinuz-$release" "$guest/vmlinuz"
echo "guest: kernel $release, modules: $(tr '\n' ' ' <"$initramfs/lib/modules/load-order")"
rm -rf "$guest/package" "$initramfs"
echo "$stamp" >"$guest/stamp"
