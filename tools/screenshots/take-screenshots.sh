#!/usr/bin/env bash
# Takes the README's screenshots: the demo program for the screens and dialogs, the real
# program against simulated devices on fake USB ports for the error, failure and question
# dialogs (a wrong tag, a refused open, a device pulled out, a full device).
#   tools/screenshots/take-screenshots.sh [BUILD_DIR] [OUTPUT_DIR]
# Needs the test packages (./test installs them) and root or user namespaces.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/test}
out=${2:-docs/screenshots}
mkdir -p "$out"
scenario=tests/e2e/run_ui_scenario.sh
tools=("$build/tools/ostrevan-fakeusb" "$build/tools/libostrevan_ioctl_shim.so" "$build/lib/ostrevan-classic")
"$scenario" - - "$build/lib/ostrevan-classic-demo" "$out" screenshots
"$scenario" - - "$build/lib/ostrevan-classic-demo" "$out" focus-screenshots
"$scenario" - - "$build/lib/ostrevan-classic-demo" "$out" ladder-screenshots
"$scenario" - - "$build/lib/ostrevan-classic-demo" "$out" plan-demo
"$scenario" "${tools[@]}" "$out" error-screenshot ttyACM0:KYR7:wrong-tag
"$scenario" "${tools[@]}" "$out" port-error-screenshot ttyACM0:KYR7:normal refuse:ttyACM0:EACCES
"$scenario" "${tools[@]}" "$out" upload-screenshots ttyACM0:KYR7:normal
"$scenario" "${tools[@]}" "$out" upload-de ttyACM0:KYR7:normal
"$scenario" "${tools[@]}" "$out" full-screenshot ttyACM0:KYR7:normal:full
"$scenario" "${tools[@]}" "$out" ladder-full-screenshot ttyACM0:KYR7:normal:full
"$scenario" "${tools[@]}" "$out" small-screen ttyACM0:KYR7:normal
rm -f "$out"/*-program-output.txt
ls -1 "$out"
