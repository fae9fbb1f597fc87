#!/usr/bin/env python3
"""Writes the fuzzers' starting inputs into corpus/<fuzzer>/ (output committed).

usage: tests/fuzz/makeCorpus.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def image(serial, flags, jumps, alarms, in_use=1):
    """A 149-byte settings image; alarms are (altitude, tone, volume, duration)."""
    data = bytearray([serial >> 8, serial & 0xFF, 0x01, 0xAB, 0x00, 0xFF, flags, jumps >> 8, jumps & 0xFF])
    for slot in range(20):
        if slot < len(alarms):
            altitude, tone, volume, duration = alarms[slot]
            data += bytes([altitude >> 8, altitude & 0xFF, tone, volume, in_use, duration >> 8, duration & 0xFF])
        else:
            data += bytes(7)
    return bytes(data)


THREE = [(3000, 1, 200, 1500), (1000, 2, 128, 1250), (2000, 3, 255, 250)]
TWENTY = [(8000 - 400 * i, i % 8, 255 - i, 500 + 250 * i) for i in range(20)]
WITH_GAPS = bytearray(image(7, 0xFF, 65535, TWENTY))
for slot in (0, 5, 19):
    WITH_GAPS[9 + 7 * slot + 4] = 0  # unused slots between used ones
WITH_GAPS[9 + 7 * 7 + 4] = 2          # an in-use byte that is not 1

def plan(alarms, version=1, **switches):
    """A plan file's text (docs/plan-format.md); alarms are (altitude, tone, volume, duration)."""
    settings = {"metricUnits": True, "climbBeeps": False, "hardDeckSpeed": "Low"}
    settings.update(switches)
    return {
        "format": "ostrevan-alarm-plan", "version": version, "saved": "2024-05-01T12:34:56Z",
        "program": "Ostrevan Classic 2.0.0",
        "altimeter": {"serialNumber": 4660, "firmwareId": "01AB00FF", "jumpCount": 321},
        "switches": settings,
        "alarms": [{"altitudeMetres": a, "tone": t, "volume": v, "durationMs": d} for a, t, v, d in alarms],
    }


BOUNDS = [(0, 0, 0, 0), (65535, 255, 255, 65535)] + TWENTY[:19]

CORPUS = {
    "fuzz_settingsImage": {
        "three-alarms": image(0x1234, 0x01, 321, THREE),
        "twenty-alarms-all-flags": image(0xFFFF, 0xFF, 65535, TWENTY),
        "gaps-and-odd-in-use": bytes(WITH_GAPS),
        "header-only": image(1, 0x02, 2, [])[:9],
        "too-short": bytes(5),
        "with-tag-length": image(0x1234, 0x01, 321, THREE) + bytes(15),
    },
    # First byte: bits 0-1 the reply kind, bits 2-5 the failing call (see the fuzzer).
    "fuzz_handshake": {
        "right-tag": bytes([0x01]) + image(0x1234, 0x01, 321, THREE),
        "wrong-tag": bytes([0x02]) + image(0x1234, 0x01, 321, THREE),
        "sixteen-raw-bytes": bytes([0x00]) + bytes(range(16)),
        "garbage-157": bytes([0x00]) + bytes((i * 37 + 11) & 0xFF for i in range(157)),
        "silence": bytes([0x03]),
        "open-fails": bytes([0x01 | (3 << 2)]) + image(0x1234, 0x01, 321, THREE),
        "read-fails": bytes([0x01 | (11 << 2)]) + image(0x1234, 0x01, 321, THREE),
        "header-only-tagged": bytes([0x01]) + image(1, 0, 0, [])[:9],
    },
    "fuzz_numberReading": {
        name: text.encode() for name, text in {
            "altitude": "1500", "negative": "-42", "blanks": " \t 8000 \n", "hex": "0x1F40",
            "hex-all-bits": "0xFFFFFFFFFFFFFFFF", "lowest": "-9223372036854775808",
            "decimal": "2.5", "exponent": "1.5e3", "point-first": ".5", "point-last": "5.",
            "infinity": "-Infinity", "nan": "NaN", "huge": "1e400", "tiny": "1e-400",
            "comma": "2,5", "empty": "",
        }.items()
    },
}


# First byte even: the rest is a file's text; odd: the rest describes a plan (see the fuzzer).
CORPUS["fuzz_planFile"] = {
    "three-alarms": b"\x00" + json.dumps(plan(THREE), indent=2).encode(),
    "twenty-one-on-the-bounds": b"\x00" + json.dumps(plan(BOUNDS, climbBeeps=True, hardDeckSpeed="High")).encode(),
    "no-alarms-feet": b"\x00" + json.dumps(plan([], metricUnits=False)).encode(),
    "newer-version": b"\x00" + json.dumps(plan(THREE, version=2)).encode(),
    "volume-too-loud": b"\x00" + json.dumps(plan([(3000, 1, 300, 1500)])).encode(),
    "not-json": b'\x00{"format": "ostrevan-alarm-plan", "version": 1,,}',
    # switches, serial (kind, word), jumps (kind, word), count, then per alarm 4 x (kind, word)
    "described-two-alarms": bytes([0x01, 0x05, 0, 0x12, 0x34, 0, 0x01, 0x41, 2,
                                   0, 0x0B, 0xB8, 0, 0, 1, 0, 0, 200, 0, 0x05, 0xDC,
                                   5, 0xFF, 0xFF, 0, 0, 255, 7, 0, 0, 8, 0, 0]),
    "described-one-past": bytes([0x01, 0x00, 7, 0, 0, 0, 0, 0, 1, 1, 0x00, 0xFF, 1, 0x01, 0x00, 1, 0, 0, 1, 0, 0]),
}


def main():
    for fuzzer, inputs in CORPUS.items():
        folder = os.path.join(HERE, "corpus", fuzzer)
        os.makedirs(folder, exist_ok=True)
        for name, data in inputs.items():
            with open(os.path.join(folder, name), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
