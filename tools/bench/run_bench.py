#!/usr/bin/env python3
"""Runs the benchmarks against their references and prints one table.

usage: tools/bench/run_bench.py BUILD_DIR [RUNS] [--phases | --cli | --ports | --startup | --vm]

Each row is measured side by side in one run with its reference (alternating, fresh processes
for the window rows) and shows both medians and their ratio, or for Connect the time over the
200 ms that the read must wait. Exits 1 when a target is missed.

The desktop start-up rows time the installed program itself (BUILD_DIR/lib/ostrevan-classic)
from outside, as a user waits for it: from its spawn until the X server reports its window
mapped. --phases prints instead where that time goes, phase by phase, in wall and CPU time;
--cli prints only the rows of ostrevan-cli write --all; --ports only the replug and wake-up
rows on the fake USB port; --startup only the desktop start-up rows; --vm only the replug rows
on the VM tier's real kernel (qemu, TCG: minutes).
"""

import contextlib
import json
import os
import random
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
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


@contextlib.contextmanager
def real_time():
    """Runs the window rows, and every process they start, at a real-time priority where this
    may (root): other work on a shared machine (a build, say) then waits while a start is timed,
    and the figures are those of a machine at rest. Says which priority they ran at."""
    try:
        os.sched_setscheduler(0, os.SCHED_FIFO, os.sched_param(10))
    except PermissionError:
        yield "normal priority: other work on the machine shows in the figures"
        return
    try:
        yield "real-time priority"
    finally:
        os.sched_setscheduler(0, os.SCHED_OTHER, os.sched_param(0))


class DesktopSession:
    """An X server (Xvfb) and, with `buses`, a session bus and the accessibility bus launcher:
    what a program started from a desktop menu meets, so that the start-up rows pay for the X
    connection, the xcb platform plugin and the accessibility bridge as users do. No screen
    reader and no window manager run."""

    def __init__(self, buses):
        self.buses = buses

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="ostrevan-bench-desktop-")
        self.processes = []
        self.bus_pid = None
        display = self._start_x()
        inherited = {name: value for name, value in os.environ.items()
                     if not name.startswith(("DBUS_", "AT_SPI_", "QT_LINUX_ACCESSIBILITY"))}
        self.environment = dict(inherited, DISPLAY=display,
                                QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime)
        if self.buses:
            self._start_buses()
        else:
            # No bus at all: without an address libdbus would launch one through X11 (dbus-launch
            # --autolaunch), a few hundred milliseconds at every start.
            self.environment["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"
        return self

    def _start_x(self):
        """Starts Xvfb on a display that no other server holds and gives its name. Not the first
        free number that Xvfb finds by itself: an X server started in another mount namespace (the
        end-to-end tests run in one) leaves no lock file that this one sees, but its abstract
        socket, which clients try first, is seen by all; on the same number, the programs timed
        here would connect to that server. -noreset: by default the server resets when its last
        client leaves, which is after every start timed here, and refuses connections meanwhile."""
        for _ in range(20):
            number = random.randrange(100, 1000)
            if self._display_taken(number):
                continue
            read_end, write_end = os.pipe()
            server = subprocess.Popen(
                ["Xvfb", ":%d" % number, "-displayfd", str(write_end), "-screen", "0",
                 "1280x800x24", "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stderr=subprocess.DEVNULL, start_new_session=True)
            os.close(write_end)
            said = b""
            while not said.endswith(b"\n"):
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                said += chunk
            os.close(read_end)
            if said.strip() == str(number).encode():
                self.processes.append(server)
                return ":%d" % number
            server.wait()
        raise SystemExit("could not start Xvfb")

    @staticmethod
    def _display_taken(number):
        socket = "/tmp/.X11-unix/X%d" % number
        with open("/proc/net/unix") as sockets:
            listed = any(line.split()[-1] in (socket, "@" + socket)
                         for line in sockets if len(line.split()) > 7)
        return listed or os.path.exists(socket) or os.path.exists("/tmp/.X%d-lock" % number)

    def _start_buses(self):
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], check=True, capture_output=True, text=True)
        address, pid = bus.stdout.split()
        self.bus_pid = int(pid)
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address
        if self.buses == "session":
            return
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.environment,
            stderr=subprocess.DEVNULL, start_new_session=True))
        # Ready once the launcher owns its name; polled, each check a separate dbus-send.
        end = time.monotonic() + 10
        while time.monotonic() < end and subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                 "org.a11y.Bus.GetAddress"], env=self.environment, capture_output=True).returncode:
            select.select([], [], [], 0.05)

    def __exit__(self, *_):
        for process in self.processes:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait()
        if self.bus_pid:
            os.kill(self.bus_pid, signal.SIGTERM)
        shutil.rmtree(self.runtime, ignore_errors=True)


# The desktop rows: how the session is set up, and the bound (None: shown only). With the
# buses and no screen reader is how users start it; forced on is how a screen reader's user does.
DESKTOP_ROWS = [
    ("start-up, desktop, no buses", False, {}, 1.15),
    ("start-up, desktop, session bus only", "session", {}, 1.15),
    ("start-up, desktop (session + a11y bus)", True, {}, 1.10),
    ("start-up, desktop, a11y on", True, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}, None),
]


def spawn_to_map(timer, command, environment):
    """Spawns a program under the X client that times it; gives its fields: map_ns (spawn to
    window mapped) and spawned_at_ns (the spawn on CLOCK_MONOTONIC)."""
    timed = subprocess.run([timer] + command, env=environment, capture_output=True, text=True)
    if timed.returncode != 0:
        raise SystemExit("%s: %s" % (" ".join(command), timed.stderr.strip()))
    return {name: int(value) for name, value in
            (field.split("=") for field in timed.stdout.split())}


def alternate(timer, commands, environment, pairs, taken=lambda timed: timed):
    """Starts each command `pairs` times, each round in turn in either order, so that neither
    program is always the one that starts right after the other. Gives each one's results, as
    `taken` makes them from spawn_to_map's fields right after each start."""
    spawn_to_map(timer, commands[-1], environment)  # the first start warms the X server and bus
    results = [[] for _ in commands]
    for run in range(pairs):
        order = list(range(len(commands)))
        for index in order if run % 2 == 0 else reversed(order):
            results[index].append(taken(spawn_to_map(timer, commands[index], environment)))
    return results


def desktop_startup_rows(build, bench, pairs):
    """The installed program and the bare window from spawn until the X server reports the
    window mapped, timed from outside (tools/bench/spawnToMap.cpp), alternating in pairs."""
    timer = os.path.join(bench, "spawn-to-map")
    commands = [[os.path.join(build, "lib", "ostrevan-classic")],
                [os.path.join(bench, "bare-window")]]
    rows = []
    for name, buses, extra, bound in DESKTOP_ROWS:
        with DesktopSession(buses) as desktop:
            results = alternate(timer, commands, dict(desktop.environment, **extra), pairs)
        start, bare_start = [median([r["map_ns"] / 1e6 for r in times]) for times in results]
        rows.append((name, "%.1f ms" % start, "%.1f ms (bare window)" % bare_start,
                     start / bare_start, "%.2fx" % (start / bare_start),
                     float("inf") if bound is None else bound,
                     "shown only" if bound is None else "<= %.2fx" % bound))
    return rows


# The milestones that startPhases.c marks, and what happens before each one.
PHASES = [
    ("loaded", "exec, libraries mapped and relocated"),
    ("main", "the libraries' and the executable's constructors"),
    ("connect", "QApplication: the platform plugin loaded"),
    ("fonts", "X connection, screens, input, theme"),
    ("fontsRead", "fontconfig's configuration and font list, on the UI thread"),
    ("map", "fonts loaded, widgets made, laid out and shown"),
    ("mapped", "the map request reaches the X server"),
]


def phases(build, bench, runs):
    """Where the start goes up to the map, in the desktop session with the buses: each phase's
    median wall time and CPU time (all threads), for the program, the bare window and the
    empty window (no text: it never reads the fonts)."""
    timer = os.path.join(bench, "spawn-to-map")
    commands = [[os.path.join(build, "lib", "ostrevan-classic")],
                [os.path.join(bench, "bare-window")], [os.path.join(bench, "empty-window")]]
    marks_file = os.path.join(tempfile.mkdtemp(prefix="ostrevan-bench-phases-"), "marks")

    def marks(timed):
        """The marks of the start just timed (the file's last line) in ms from its spawn, as
        (wall, CPU); a milestone not reached before the map is left out."""
        with open(marks_file) as lines:
            last = lines.read().splitlines()[-1]
        at = {}
        for field in last.split():
            name, value = field.split("=")
            ns, cpu_us = (int(number) for number in value.split(","))
            if ns:
                at[name] = ((ns - timed["spawned_at_ns"]) / 1e6, cpu_us / 1e3)
        at["mapped"] = (timed["map_ns"] / 1e6, at["map"][1])
        return at

    with real_time() as raised, DesktopSession(True) as desktop:
        environment = dict(desktop.environment, OSTREVAN_BENCH_PHASES=marks_file,
                           LD_PRELOAD=os.path.join(bench, "libostrevan_bench_phases.so"))
        results = alternate(timer, commands, environment, 2 * runs, marks)
    shutil.rmtree(os.path.dirname(marks_file), ignore_errors=True)
    print("Where the start goes, up to the map (desktop with the buses, %s; %d starts each; "
          "medians of each phase, wall / CPU)" % (raised, 2 * runs))
    header = ("phase, up to", "program", "bare window", "empty window")
    lines = [header]
    for index, (mark, what) in enumerate(PHASES):
        cells = [mark + ": " + what]
        for starts in results:
            if mark not in starts[0]:
                cells.append("not before the map")
                continue
            # From the milestone before it that this program reached.
            before = [m for m, _ in PHASES[:index] if m in starts[0]]
            since = lambda s, part: s[before[-1]][part] if before else 0
            wall = median([s[mark][0] - since(s, 0) for s in starts])
            cpu = median([s[mark][1] - since(s, 1) for s in starts])
            cells.append("%.2f / %.2f ms" % (wall, cpu) if mark != "mapped" else "%.2f ms" % wall)
        lines.append(cells)
    lines.append(["spawn to mapped, whole"] +
                 ["%.2f ms" % median([s["mapped"][0] for s in starts]) for starts in results])
    widths = [max(len(line[i]) for line in lines) for i in range(len(header))]
    for index, line in enumerate(lines):
        print("  ".join(cell.ljust(width) for cell, width in zip(line, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))


def connect_row(build, bench, runs):
    environment = dict(os.environ, LD_PRELOAD=os.path.join(build, "tools", "libostrevan_ioctl_shim.so"))
    output = subprocess.run([os.path.join(bench, "ostrevan-bench-connect"), str(runs)],
                            env=environment, check=True, capture_output=True, text=True).stdout
    fields = dict(field.split("=") for field in output.split())
    total = float(fields["median_ms"])
    overhead = total - 200.0
    return ("connect, less the 200 ms read", "%.1f ms" % total, "200 ms (the read's wait)",
            overhead, "%.2f ms" % overhead, 10.0, "< 10 ms")


def cli_rows(build, bench, runs):
    """ostrevan-cli write --all on 1, 3 and 10 fake altimeters (every lock taken before the first
    write), and on --demo=10, the program's own simulated hub, against the protocol's floor
    for one: the handshake's 200 ms read, 27 ms of writing at 57600 baud, the read-back's
    200 ms. Ten side by side should take at most 1.3 times one."""
    environment = dict(os.environ, LD_PRELOAD=os.path.join(build, "tools", "libostrevan_ioctl_shim.so"))
    output = subprocess.run([os.path.join(bench, "ostrevan-bench-cli"), str(runs)],
                            env=environment, check=True, capture_output=True, text=True).stdout
    fields = dict(field.split("=") for field in output.split())
    one, three, ten, demo = (float(fields[name])
                             for name in ("one_ms", "three_ms", "ten_ms", "demo_ten_ms"))
    floor = 430.0
    return [("write --all, 1 altimeter", "%.0f ms" % one, "430 ms (protocol floor)",
             one / floor, "%.2fx floor" % (one / floor), float("inf"), "shown only"),
            ("write --all, 3 altimeters", "%.0f ms" % three, "%.0f ms (1 altimeter)" % one,
             three / one, "%.2fx" % (three / one), float("inf"), "shown only"),
            ("write --all, 10 altimeters", "%.0f ms" % ten, "%.0f ms (1 altimeter)" % one,
             ten / one, "%.2fx" % (ten / one), 1.3, "<= 1.3x"),
            ("--demo=10 write --all", "%.0f ms" % demo, "%.0f ms (10 on fake USB)" % ten,
             demo / ten, "%.2fx" % (demo / ten), float("inf"), "shown only")]


def cpu_ns(pid):
    """CPU time of every thread of a process so far, in ns (the scheduler's own count)."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as stat:
            total += int(stat.read().split()[0])
    return total


def child_of(pid):
    """The process that `pid` started (ostrevan-fakeusb runs its command as its child)."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/children" % (pid, task)) as children:
                found = children.read().split()
            if found:
                return int(found[0])
        select.select([], [], [], 0.05)
    raise SystemExit("ostrevan-fakeusb started no program")


def wait_for_line(path, text, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        with open(path) as lines:
            if text in lines.read():
                return
        select.select([], [], [], 0.05)
    raise SystemExit("no %r in %s" % (text, path))


def share_of_a_core(pid, seconds):
    """The process's CPU time over `seconds` of wall time, as a share of one core, in %."""
    started_cpu, started = cpu_ns(pid), time.monotonic_ns()
    time.sleep(seconds)  # a benchmark that measures idling idles
    return 100.0 * (cpu_ns(pid) - started_cpu) / (time.monotonic_ns() - started)


def idle_rows(build, seconds):
    """The program sitting idle while it watches the port (a listing about once a second), as a
    share of one core: on the connect screen, then connected on the home screen, to a simulated
    altimeter on a fake USB port, through the real libserialport. No buses, no screen reader."""
    fakeusb = os.path.join(build, "tools", "ostrevan-fakeusb")
    shim = os.path.join(build, "tools", "libostrevan_ioctl_shim.so")
    program = os.path.join(build, "lib", "ostrevan-classic")
    with DesktopSession(False) as desktop, tempfile.TemporaryDirectory() as work:
        events = os.path.join(work, "events")
        open(events, "w").close()
        runner = subprocess.Popen([fakeusb, "--preload", shim, "--events", events, "--port",
                                   "ttyACM0:KYR7:normal", "--", program], env=desktop.environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            pid = child_of(runner.pid)
            xdotool = lambda *words: subprocess.run(["xdotool"] + list(words), check=True,
                                                    env=desktop.environment, capture_output=True)
            window = xdotool("search", "--sync", "--onlyvisible", "--name",
                             "^Ostrevan Classic$").stdout.split()[0]
            time.sleep(2)  # past the start-up
            connect_screen = share_of_a_core(pid, seconds)
            xdotool("windowfocus", "--sync", window)
            xdotool("key", "--window", window, "Return")
            wait_for_line(events, "ttyACM0")
            time.sleep(2)
            home_screen = share_of_a_core(pid, seconds)
        finally:
            runner.terminate()
            runner.wait()
    return [("idle, connect screen (CPU of a core)", "%.3f %%" % connect_screen, "-",
             connect_screen, "%.3f %%" % connect_screen, float("inf"), "shown only"),
            ("idle, home screen watching the port", "%.3f %%" % home_screen, "-",
             home_screen, "%.3f %%" % home_screen, 0.5, "< 0.5 %")]


class Harness:
    """The real program on a fake USB port (ostrevan-fakeusb, the real libserialport) in a
    desktop session without buses: the devices' lines come through a named pipe, stamped as
    they arrive, and the port is pulled and plugged through the control pipe."""

    def __init__(self, build, work, desktop):
        fakeusb = os.path.join(build, "tools", "ostrevan-fakeusb")
        shim = os.path.join(build, "tools", "libostrevan_ioctl_shim.so")
        program = os.path.join(build, "lib", "ostrevan-classic")
        self.events_path = os.path.join(work, "events")
        self.control_path = os.path.join(work, "control")
        os.mkfifo(self.events_path)
        os.mkfifo(self.control_path)
        self.desktop = desktop
        self.lines = []  # (CLOCK_MONOTONIC ns at arrival, line)
        self.changed = threading.Condition()
        self.runner = subprocess.Popen(
            [fakeusb, "--preload", shim, "--events", self.events_path, "--control",
             self.control_path, "--port", "ttyACM0:KYR7:normal", "--", program],
            env=desktop.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        threading.Thread(target=self._read, daemon=True).start()
        self.control = open(self.control_path, "w")
        self.pid = child_of(self.runner.pid)

    def _read(self):
        with open(self.events_path) as events:
            for line in events:
                with self.changed:
                    self.lines.append((time.monotonic_ns(), line.strip()))
                    self.changed.notify_all()

    def send(self, line):
        self.control.write(line + "\n")
        self.control.flush()

    def wait_for(self, text, after=0, seconds=20):
        """The arrival time of the first line after `after` (an index) that holds `text`, and
        the index past it."""
        end = time.monotonic() + seconds
        with self.changed:
            while True:
                for index in range(after, len(self.lines)):
                    if text in self.lines[index][1]:
                        return self.lines[index][0], index + 1
                left = end - time.monotonic()
                if left <= 0:
                    raise SystemExit("no %r from the fake USB port" % text)
                self.changed.wait(left)

    def xdotool(self, *words):
        return subprocess.run(["xdotool"] + list(words), check=True,
                              env=self.desktop.environment, capture_output=True)

    def connect(self):
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name",
                              "^Ostrevan Classic$").stdout.split()[0]
        self.xdotool("windowfocus", "--sync", window)
        self.xdotool("key", "--window", window, "Return")
        return self.wait_for("ttyACM0 read-settings")[1]

    def terminal_descriptors(self):
        """The program's descriptors open on a pseudo-terminal (a fake port is one)."""
        found = set()
        folder = "/proc/%d/fd" % self.pid
        for name in os.listdir(folder):
            try:
                device = os.stat(os.path.join(folder, name)).st_rdev
            except OSError:
                continue
            if os.major(device) == 136:
                found.add(name)
        return found

    def close(self):
        self.runner.terminate()
        self.runner.wait()
        self.control.close()


def replug_rows(build, replugs):
    """A pull and a plug, `replugs` times, at different points of the window's rhythm: from the
    port's going (the harness has removed its node and entry) until the program has closed it,
    which it does as it shows the away note; and from its coming back (node and entry made)
    until the device takes the handshake's command."""
    pulls, plugs = [], []
    with DesktopSession(False) as desktop, tempfile.TemporaryDirectory() as work:
        harness = Harness(build, work, desktop)
        try:
            seen = harness.connect()
            for _ in range(replugs):
                select.select([], [], [], random.uniform(0.2, 1.2))
                held = harness.terminal_descriptors()
                harness.send("vanish ttyACM0")
                gone, seen = harness.wait_for("ttyACM0 vanished", seen)
                while harness.terminal_descriptors() & held:
                    select.select([], [], [], 0.0005)
                pulls.append((time.monotonic_ns() - gone) / 1e6)
                select.select([], [], [], random.uniform(0.2, 1.2))
                harness.send("plug ttyACM0")
                plugged, seen = harness.wait_for("ttyACM0 plugged as", seen)
                asked, seen = harness.wait_for("read-settings", seen)
                plugs.append((asked - plugged) / 1e6)
        finally:
            harness.close()
    rows = []
    for name, times in (("pull to away note, fake USB", pulls),
                        ("plug to handshake, fake USB", plugs)):
        rows.append(("%s (median)" % name, "%.1f ms" % median(times), "-", median(times),
                     "%.1f ms" % median(times), 50, "<= 50 ms"))
        rows.append(("%s (longest of %d)" % (name, len(times)), "%.1f ms" % max(times), "-",
                     max(times), "%.1f ms" % max(times), 150, "<= 150 ms"))
    return rows


def vm_rows(build, replugs):
    """The same on the VM tier's real kernel and udev (tests/vm/run_vm.sh, scenario
    replug-times, on the emulated processor): a pull until the window lets go of the port, and
    the plug, from the kernel's node made until the handshake reaches the device, beside the
    kernel's own enumeration (from the plug asked for until the node is there)."""
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    results = os.path.join(build, "vm-bench")
    environment = dict(os.environ, OSTREVAN_VM_REPLUGS=str(replugs))
    subprocess.run([os.path.join(source, "tests", "vm", "run_vm.sh"),
                    os.path.join(build, "vm-guest"), results,
                    os.path.join(build, "lib", "ostrevan-classic"),
                    os.path.join(build, "tools", "ostrevan-fakeusb"), "replug-times"],
                   env=environment, check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(results, "replug-times.status")) as file:
        if file.read().strip() != "0":
            raise SystemExit("the VM's replug-times failed: see %s/replug-times.log" % results)
    with open(os.path.join(results, "e2e", "replug-times.json")) as file:
        times = {key: [1000 * value for value in values]
                 for key, values in json.load(file).items()}
    rows = [("kernel's enumeration, VM (median of %d)" % replugs,
             "%.0f ms" % median(times["enumeration"]), "-", 0,
             "%.0f ms" % median(times["enumeration"]), float("inf"), "-")]
    for name, key in (("pull to away note, VM", "pull"),
                      ("plug to handshake beyond it, VM", "plug")):
        limit = 1000 if key == "plug" else float("inf")
        target = "<= 1000 ms" if key == "plug" else "-"
        rows.append(("%s (median)" % name, "%.0f ms" % median(times[key]), "-",
                     median(times[key]), "%.0f ms" % median(times[key]), limit, target))
        rows.append(("%s (longest of %d)" % (name, replugs), "%.0f ms" % max(times[key]), "-",
                     max(times[key]), "%.0f ms" % max(times[key]), limit, target))
    return rows


def wakeups(pid, seconds):
    """Wake-ups per minute over `seconds`: the main thread's, and all threads' (each time the
    scheduler let a sleeping thread run again: its voluntary context switches)."""
    def switches():
        counts = {}
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/status" % (pid, task)) as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches"):
                        counts[task] = int(line.split()[1])
        return counts
    before = switches()
    time.sleep(seconds)  # a benchmark that measures idling idles
    after = switches()
    main_thread = after.get(str(pid), 0) - before.get(str(pid), 0)
    every = sum(count - before.get(task, 0) for task, count in after.items())
    return 60.0 * main_thread / seconds, 60.0 * every / seconds


def wakeup_rows(build, seconds):
    """The program left alone on the connect screen, connected on the home screen, and away
    (its altimeter pulled out), each for `seconds`: how often it wakes."""
    with DesktopSession(False) as desktop, tempfile.TemporaryDirectory() as work:
        harness = Harness(build, work, desktop)
        try:
            harness.xdotool("search", "--sync", "--onlyvisible", "--name", "^Ostrevan Classic$")
            time.sleep(2)  # past the start-up
            states = [("not connected", wakeups(harness.pid, seconds))]
            seen = harness.connect()
            time.sleep(2)
            states.append(("connected", wakeups(harness.pid, seconds)))
            harness.send("vanish ttyACM0")
            harness.wait_for("ttyACM0 vanished", seen)
            time.sleep(2)
            states.append(("away", wakeups(harness.pid, seconds)))
        finally:
            harness.close()
    return [("wake-ups a minute, %s (main thread; all)" % state, "%.1f; %.1f" % (main, every),
             "-", main, "%.1f" % main, 6, "<= 6") for state, (main, every) in states]


def main():
    arguments = [argument for argument in sys.argv[1:]
                 if argument not in ("--phases", "--cli", "--ports", "--startup", "--vm")]
    build = os.path.abspath(arguments[0])
    runs = int(arguments[1]) if len(arguments) > 1 else 15
    bench = os.path.join(build, "tools", "bench")
    load = "load average %.1f" % os.getloadavg()[0]
    if "--cli" in sys.argv:
        return print_table(cli_rows(build, bench, runs), "ostrevan-cli, %d runs each" % runs)
    if "--ports" in sys.argv:
        rows = replug_rows(build, max(20, runs)) + wakeup_rows(build, 30)
        return print_table(rows, "the fake USB port, %d replugs; %s at the start" % (
            max(20, runs), load))
    if "--vm" in sys.argv:
        return print_table(vm_rows(build, max(20, runs)), "the VM tier, %d replugs; %s at the "
                           "start" % (max(20, runs), load))
    if "--startup" in sys.argv:
        pairs = max(40, 2 * runs)
        return print_table(desktop_startup_rows(build, bench, pairs),
                           "%d pairs, normal priority; %s at the start" % (pairs, load))
    if "--phases" in sys.argv:
        phases(build, bench, runs)
        return 0
    tag = tag_row(bench)
    with real_time() as priority:
        offscreen, memory = window_rows(bench, runs)
    # Spawn to map at normal priority, as a user starts it beside whatever else runs.
    pairs = max(40, 2 * runs)
    desktop = desktop_startup_rows(build, bench, pairs)
    rows = [tag, offscreen] + desktop + [connect_row(build, bench, 2 * runs), memory]
    rows += cli_rows(build, bench, runs)
    rows += idle_rows(build, 20)
    rows += replug_rows(build, max(20, runs))
    rows += wakeup_rows(build, 30)
    rows += vm_rows(build, max(20, runs))
    return print_table(rows, "%s; %d runs per window row (%s), %d pairs for the desktop rows "
                       "(normal priority); %s at the start" % (build, runs, priority, pairs, load))


def print_table(rows, heading):
    """The rows against their targets; 0 when every target is met, else 1."""
    header = ("measure", "program (median)", "reference (median)", "result", "target", "met")
    met = lambda value, limit: "-" if limit == float("inf") else ("yes" if value <= limit else "NO")
    table = [header] + [(name, ours, theirs, shown, target, met(value, limit))
                        for name, ours, theirs, value, shown, limit, target in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    print("Ostrevan Classic benchmarks (%s; medians)" % heading)
    for index, row in enumerate(table):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if index == 0:
            print("  ".join("-" * width for width in widths))
    return 0 if all(row[5] != "NO" for row in table[1:]) else 1


if __name__ == "__main__":
    sys.exit(main())
