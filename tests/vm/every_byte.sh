#!/bin/bash
# The VM tier's every-byte scenario (guest_scenario.sh starts it): each byte value that a tty
# may treat specially, once in the settings image and once in its tag, on the guest kernel's
# own cdc-acm tty, which starts with software flow control and line editing on. For each:
# ostrevan-cli lists the altimeter, writes a plan to it and has it checked; at the end, the
# tty's line settings as the program left them (stty -a), which must have flow control off.
#   every_byte.sh FAKEUSB CLI
set -uo pipefail
fakeusb=$1 cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
cat >"$work/team.altplan" <<'PLAN'
{
  "format": "ostrevan-alarm-plan",
  "version": 1,
  "saved": "2026-12-01T10:00:00Z",
  "program": "Ostrevan Classic 2.0.0",
  "altimeter": {"serialNumber": 1111, "firmwareId": "01AB00FF", "jumpCount": 1},
  "switches": {"metricUnits": false, "climbBeeps": false, "hardDeckSpeed": "Low"},
  "alarms": [{"altitudeMetres": 3500, "tone": 4, "volume": 19, "durationMs": 2000}]
}
PLAN

# One row: the gadget's device holds IMAGE; the command lists, writes and checks.
row() {
    local image=$1
    "$fakeusb" --gadget --port "ttyACM0:KYR7:normal:$image" -- /bin/bash -c '
        cli=$1 plan=$2
        "$cli" list | tee /dev/stderr | grep -q "(\"KYR7\"): altimeter " || exit 1
        "$cli" write "$plan" --all --yes || exit 2
        for port in /dev/ttyACM*; do stty -a -F "$port"; done' row "$cli" "$work/team.altplan"
}

failed=0 rows=0
for value in 00 03 04 0a 0d 11 13 15 16 17 1a 1c 7f ff; do
    for where in image tag; do
        rows=$((rows + 1))
        started=$(date +%s%N)
        if output=$(row "$where-byte-$value" 2>&1) &&
            grep -q "written and checked" <<<"$output" && grep -q -- "-ixon" <<<"$output"; then
            printf 'ok 0x%s in the %s (%d ms)\n' "$value" "$where" \
                $((($(date +%s%N) - started) / 1000000))
        else
            failed=$((failed + 1))
            printf 'FAILED 0x%s in the %s:\n%s\n' "$value" "$where" "$output"
        fi
        last=$output
    done
done
echo "the tty after the last row:"
grep -A8 "^speed" <<<"$last"
echo "$((rows - failed)) of $rows rows passed"
[ "$failed" -eq 0 ]
