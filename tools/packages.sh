#!/usr/bin/env bash
# The Debian/Ubuntu packages the project needs, and their installation.
#   tools/packages.sh list run|test|bench    print the package names
#   tools/packages.sh install run|test|bench install whichever of them are missing (apt, sudo if needed)
set -euo pipefail

# Qt's translation tools (lupdate, lrelease and their CMake package) build the window's
# languages into the program; Qt's own texts in those languages come with the translations.
# lconvert (Qt's tools) and gettext's msgfmt make ostrevan-cli's message catalogues of the same
# translations. The window links fontconfig itself, to read its configuration ahead.
build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n gettext
    libserialport-dev nlohmann-json3-dev libjpeg-dev libfontconfig-dev
    fonts-dejavu-core
)
# Tests add: the sanitizer runtimes, clang with libFuzzer, an X server and the input/screenshot tools for the
# end-to-end runs, the accessibility bus and Debian's own Python bindings for it and for X (a
# close request as a window manager sends it), D-Bus, and
# util-linux for unshare; the validators of the desktop entry and the metainfo, the MIME
# database's tool for the plan files' type, and what cpack
# needs to compute a Debian package's dependencies, and Debian's package checker; udevadm to
# try the udev rule; valgrind; the locales package, to make a comma-decimal locale for
# the number readers' test and the locales of the language tests (below); and Qt's window-system interface headers, through which a
# widget test adds a screen with panels (the offscreen platform's screen has none). The
# screen-reader runs add the screen reader Orca, a window manager (openbox) and
# speech-dispatcher, whose dummy voice Orca speaks to. The VM tier (tests/vm) adds qemu, to boot
# Debian's kernel (fetched by apt-get download into the build folder, never installed here),
# busybox-static for the guest's initramfs, and kmod and cpio to gather its modules and pack it.
test_packages=(
    libasan8 libubsan1 clang-14 libclang-rt-14-dev qt6-base-private-dev
    xvfb xauth xdotool imagemagick
    at-spi2-core python3 python3-pyatspi python3-xlib dbus dbus-x11
    orca openbox speech-dispatcher
    util-linux mount
    desktop-file-utils appstream shared-mime-info dpkg-dev file udev lintian
    valgrind locales
    qemu-system-x86 busybox-static kmod cpio
)

# Benchmarks add Google Benchmark, Python for the table, unshare for the fake USB port, and an X
# server with a session bus and the accessibility bus for the desktop start-up rows, which
# libxcb's headers time from outside. The VM tier's replug rows need what its scenarios need
# (above): qemu and the guest's tools, and the window driven through the accessibility bus.
bench_packages=(
    libbenchmark-dev python3 util-linux mount
    xvfb dbus at-spi2-core libxcb1-dev
    qemu-system-x86 busybox-static kmod cpio
    xauth xdotool python3-pyatspi python3-xlib dbus-x11 openbox
)

packages_for() {
    case "$1" in
    run) printf '%s\n' "${build_packages[@]}" ;;
    test) printf '%s\n' "${build_packages[@]}" "${test_packages[@]}" ;;
    bench) printf '%s\n' "${build_packages[@]}" "${bench_packages[@]}" ;;
    *) echo "unknown package set: $1 (run, test or bench)" >&2; exit 2 ;;
    esac
}

missing_for() {
    local package
    while read -r package; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$package"
        fi
    done < <(packages_for "$1")
}

install_for() {
    local missing
    mapfile -t missing < <(missing_for "$1")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# The number readers must not follow the user's locale; their test runs under one whose
# decimal point is a comma, which a fresh machine does not have. The window's language follows
# the locale alone too (LC_ALL=cs_CZ.UTF-8), which its tests set up the same way.
test_locales=(
    cs_CZ
    de_DE
    it_IT
    nl_NL
    pl_PL
    pt_BR
)
make_test_locales() {
    local sudo=() name
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    for name in "${test_locales[@]}"; do
        locale -a 2>/dev/null | grep -qix "$name.utf8" && continue
        "${sudo[@]}" localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
    done
}

case "${1:-}" in
list) packages_for "${2:?run, test or bench}" ;;
install)
    install_for "${2:?run, test or bench}"
    if [ "$2" = test ]; then make_test_locales; fi
    ;;
*) echo "usage: $0 list|install run|test|bench" >&2; exit 2 ;;
esac
