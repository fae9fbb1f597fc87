#!/usr/bin/env bash
# Runs one end-to-end scenario: the simulator on fake USB ports, a private D-Bus session, and
# the driver that works the real program through its accessibility tree.
#   run_ui_scenario.sh FAKEUSB SHIM PROGRAM OUTPUT_DIR SCENARIO PORT...
# PORT is as ostrevan-fakeusb's --port takes it, or refuse:NAME:ERRNO.
# FAKEUSB and SHIM are "-" for the demo program, which brings its own device.
set -euo pipefail
fakeusb=$1 shim=$2 program=$3 out=$4 scenario=$5
shift 5
mkdir -p "$out"
# The window speaks the machine's language: the scenarios read English, except those named
# for a language ("upload-de"), whatever the machine running them speaks.
case "$scenario" in
*-de | *-fr | *-es) export LANGUAGE=${scenario##*-} ;;
*) export LANGUAGE=en ;;
esac
# The driver, in a private D-Bus session.
drive=(dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/drive_ui.py" "$program")
if [ "$fakeusb" = - ]; then
    exec "${drive[@]}" - "$out" "$scenario"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/events" "$work/control"
export OSTREVAN_E2E_CONTROL="$work/control"
ports=()
# A PORT of the form refuse:NAME:ERRNO makes the program's opens of /dev/NAME fail instead.
for port in "$@"; do
    case "$port" in
    refuse:*) ports+=(--refuse-open "${port#refuse:}") ;;
    *) ports+=(--port "$port") ;;
    esac
done
# The driver holds the reading end of the events and the writing end of the control pipe.
"$fakeusb" --preload "$shim" --events "$work/events" --control "$work/control" "${ports[@]}" -- \
    "${drive[@]}" "$work/events" "$out" "$scenario"
