#!/usr/bin/env python3
"""Runs the benchmarks against their references and prints one table.

usage: tools/bench/run_bench.py BUILD_DIR [RUNS]

Each row is measured side by side in one run with its reference (alternating, fresh processes
for the window rows) and shows both medians and their ratio, or for Connect the time over the
200 ms that the read must wait. Exits 1 when a target is missed.
"""

import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def median(values):
    return statistics.median(values)


def tag_row(bench):
    """The engine's hash against a word-at-a-time SipHash-2-4, in one Google Benchmark run."""
    output = subprocess.run(
        [os.path.join(bench, "ostrevan-bench-tag"), "--benchmark_repetitions=15",
         "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    results = json.loads(output)["benchmarks"]
    if any(r.get("error_occurred") for r in results):
        raise SystemExit("the tag benchmark reports: the reference and the engine disagree")
    medians = {r["run_name"]: r["real_time"] for r in results if r.get("aggregate_name") == "median"}
    engine, reference = medians["engineHash"], medians["referenceHash"]
    return ("tag of a 149-byte image", "%.1f ns" % engine, "%.1f ns (word at a time)" % reference,
            engine / reference, "%.2fx" % (engine / reference), 2.0, "<= 2.0x")


def probe(command, environment):
    """Starts a probe; gives (ms from start to its first frame, peak resident kB)."""
    start = time.monotonic_ns()
    output = subprocess.run(command, env=environment, check=True, capture_output=True,
                            text=True).stdout
    fields = dict(field.split("=") for field in output.split())
    return (int(fields["frame_ns"]) - start) / 1e6, int(fields["peak_rss_kb"])


def window_rows(bench, runs):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                       XDG_RUNTIME_DIR=tempfile.mkdtemp(prefix="ostrevan-bench-"))
    program = os.path.join(bench, "ostrevan-probe")
    bare = os.path.join(bench, "bare-window-probe")
    starts, bare_starts, peaks, bare_peaks = [], [], [], []
    for _ in range(runs):
        starts.append(probe([program, "startup"], environment)[0])
        bare_starts.append(probe([bare], environment)[0])
        peaks.append(probe([program, "home"], environment)[1])
        bare_peaks.append(probe([bare, "home"], environment)[1])
    start, bare_start = median(starts), median(bare_starts)
    peak, bare_peak = median(peaks), median(bare_peaks)
    return [
        # Without an X server, a platform plugin of weight or the accessibility bridge: it shows
        # the program's own work, large against a bare window's 16 ms, and is bound by the
        # desktop row below, which is how users start it.
        ("start-up, offscreen", "%.1f ms" % start, "%.1f ms (bare window)" % bare_start,
         start / bare_start, "%.2fx" % (start / bare_start), float("inf"), "shown only"),
        ("peak memory, home, 20 alarms", "%.1f MB" % (peak / 1024),
         "%.1f MB (bare window)" % (bare_peak / 1024), peak / bare_peak,
         "%.2fx" % (peak / bare_peak), 1.3, "<= 1.3x"),
    ]


class DesktopSession:
    """An X server (Xvfb), a session bus and the accessibility bus launcher: what a program
    started from a desktop menu meets, so that the start-up row pays for the X connection, the
    xcb platform plugin and the accessibility bridge as users do. No screen reader runs."""

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="ostrevan-bench-desktop-")
        self.processes = []
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stderr=subprocess.DEVNULL, start_new_session=True))
        os.close(write_end)
        said = b""
        while not said.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            said += chunk
        os.close(read_end)
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], check=True, capture_output=True, text=True)
        address, pid = bus.stdout.split()
        self.bus_pid = int(pid)
        self.environment = dict(os.environ, DISPLAY=":" + said.decode().strip(),
                                DBUS_SESSION_BUS_ADDRESS=address, QT_QPA_PLATFORM="xcb",
                                XDG_RUNTIME_DIR=self.runtime)
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.environment,
            stderr=subprocess.DEVNULL, start_new_session=True))
        # Ready once the launcher owns its name; polled, each check a separate dbus-send.
        end = time.monotonic() + 10
        while time.monotonic() < end and subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], env=self.environment, capture_output=True).returncode:
            select.select([], [], [], 0.05)
        return self

    def __exit__(self, *_):
        for process in self.processes:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait()
        os.kill(self.bus_pid, signal.SIGTERM)
        shutil.rmtree(self.runtime, ignore_errors=True)


def desktop_startup_row(bench, runs):
    """Spawn to the first frame after the window is mapped (under xcb, Qt paints on the expose
    that follows the map), both programs alternating in one desktop session."""
    program = os.path.join(bench, "ostrevan-probe")
    bare = os.path.join(bench, "bare-window-probe")
    with DesktopSession() as desktop:
        probe([bare], desktop.environment)  # the first start warms the X server and the bus
        starts, bare_starts = [], []
        # Twice the runs of the other rows, each pair in turn in either order, so that neither
        # program is always the one that starts right after the other.
        for run in range(2 * runs):
            pair = [(starts, [program, "startup"]), (bare_starts, [bare])]
            for times, command in pair if run % 2 == 0 else reversed(pair):
                times.append(probe(command, desktop.environment)[0])
    start, bare_start = median(starts), median(bare_starts)
    return ("start-up, desktop (xcb, a11y bus)", "%.1f ms" % start,
            "%.1f ms (bare window)" % bare_start, start / bare_start,
            "%.2fx" % (start / bare_start), 1.15, "<= 1.15x")


def connect_row(build, bench, runs):
    environment = dict(os.environ, LD_PRELOAD=os.path.join(build, "tools", "libostrevan_ioctl_shim.so"))
    output = subprocess.run([os.path.join(bench, "ostrevan-bench-connect"), str(runs)],
                            env=environment, check=True, capture_output=True, text=True).stdout
    fields = dict(field.split("=") for field in output.split())
    total = float(fields["median_ms"])
    overhead = total - 200.0
    return ("connect, less the 200 ms read", "%.1f ms" % total, "200 ms (the read's wait)",
            overhead, "%.2f ms" % overhead, 10.0, "< 10 ms")


def main():
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    bench = os.path.join(build, "tools", "bench")
    rows = [tag_row(bench)] + window_rows(bench, runs) + [desktop_startup_row(bench, runs),
                                                         connect_row(build, bench, 2 * runs)]
    rows = [rows[0], rows[1], rows[3], rows[4], rows[2]]
    header = ("measure", "program (median)", "reference (median)", "result", "target", "met")
    met = lambda value, limit: "-" if limit == float("inf") else ("yes" if value <= limit else "NO")
    table = [header] + [(name, ours, theirs, shown, target, met(value, limit))
                        for name, ours, theirs, value, shown, limit, target in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    print("Ostrevan Classic benchmarks (%s; %d runs per window row, medians)" % (build, runs))
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    return 0 if all(row[5] != "NO" for row in table[1:]) else 1


if __name__ == "__main__":
    sys.exit(main())
