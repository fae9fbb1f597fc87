"""Drives the real ostrevan-classic binary as a user would: through the accessibility tree
(AT-SPI), with xdotool where a pointer is needed, and ImageMagick for screenshots.

Runs inside the fake-USB namespace (ostrevan-fakeusb) and a private D-Bus session
(dbus-run-session). Every wait is for a condition, with a deadline; none is a fixed pause.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Loaded only once the accessibility bus runs: the library asks for the bus as it starts, and
# asking too early would have D-Bus activate a second bus launcher beside ours.
pyatspi = None

DEADLINE_SECONDS = 20


class Failure(Exception):
    pass




def wait_for(what, predicate, seconds=DEADLINE_SECONDS):
    """Re-checks `predicate` until it gives something true, or fails after the deadline."""
    end = time.monotonic() + seconds
    problem = None
    while True:
        try:
            result = predicate()
        except Exception as error:  # the tree changes under us while the program redraws
            result, problem = None, error
        if result:
            return result
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what + (" (last: %r)" % problem if problem else ""))
        # Let the program and the bus run; select() on nothing is the pause of one check.
        select.select([], [], [], 0.05)


class Display:
    """An Xvfb server, an AT-SPI bus and the program under test."""

    def __init__(self, program, output_path, size="1024x640", companions=(), arguments=(),
                 environment=None, folder=None):
        """`companions` start on the display before the program and end before it too, so
        that none still talks to it while it exits: each has start(display) and stop() (a
        window manager and a screen reader, see screenReader). `arguments` go to the program,
        `environment` is added to its environment; `folder` is its working folder (the
        driver's when None), where a file dialog opens first."""
        self.extra_environment = dict(environment or {})
        self.folder = folder
        self.xvfb = self.bus = self.program = self.output = None
        self.companions, self.started = list(companions), []
        # Set by a companion that manages the windows: it gives the focus, not the driver.
        self.window_manager = False
        self.keys_anywhere = False
        width, height = size.split("x")
        self.screen = (0, 0, int(width), int(height))
        # A runtime folder of its own: the accessibility bus puts its socket there, and a
        # socket left by another run on the same display number must not be found. The
        # program's data (its backups) goes there too, never into the user's home.
        self.runtime = tempfile.mkdtemp(prefix="ostrevan-e2e-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.data = os.path.join(self.runtime, "data")
        try:
            self._start(program, output_path, size, list(arguments))
        except BaseException:
            self.close()
            raise

    def backups(self, serial_number):
        """The names of the program's backups of one altimeter, oldest first."""
        folder = os.path.join(self.data, "Ostrevan Classic", "backups", str(serial_number))
        return sorted(os.listdir(folder)) if os.path.isdir(folder) else []

    def _start(self, program, output_path, size, arguments):
        read_end, write_end = os.pipe()
        xvfb_log = os.path.join(self.runtime, "xvfb.log")
        with open(xvfb_log, "w") as log:
            # -noreset: a server resets, refusing connections meanwhile, each time its last
            # client leaves; the short-lived xdotool calls before the program runs are such.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size + "x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=[write_end], stderr=log, start_new_session=True)
        os.close(write_end)
        # Written once the server is ready, the number and its newline by separate writes: the
        # pipe stays open until the newline is in, or the server fails on writing it.
        said = b""
        while not said.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            said += chunk
        os.close(read_end)
        number = said.decode().strip()
        if not number:
            raise Failure("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number
        # Everything after (the accessibility registry above all) needs the server.
        try:
            wait_for("the X server to take connections", lambda: subprocess.run(
                ["xdotool", "getdisplaygeometry"], stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL).returncode == 0, seconds=10)
        except Failure as failure:
            state = "running" if self.xvfb.poll() is None else "ended with %s" % self.xvfb.returncode
            with open(xvfb_log) as log:
                said = log.read().strip().splitlines()[-3:]
            raise Failure("%s (display :%s, Xvfb %s: %s)" % (failure, number, state, said)) from failure
        self.bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                    stderr=subprocess.DEVNULL, start_new_session=True)
        # The program asks for the accessibility bus once, as it starts: it must be there.
        wait_for("the accessibility bus", lambda: name_has_owner("org.a11y.Bus"))
        address = wait_for("the accessibility bus address", accessibility_bus_address)
        # The registry is started on demand; ask for it, and the bus answers once it runs.
        wait_for("the accessibility registry", lambda: start_service("org.a11y.atspi.Registry", address))
        global pyatspi
        import pyatspi as loaded
        pyatspi = loaded
        wait_for("the accessibility registry to answer", registry_answers)
        for companion in self.companions:
            self.started.append(companion)
            companion.start(self)
        self.program_path = program
        self.environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                                XDG_DATA_HOME=self.data, **self.extra_environment)
        self.output = open(output_path, "w")
        # A path given relative to the driver's folder still names the program from its own.
        program = os.path.abspath(program) if os.sep in program else program
        self.program = subprocess.Popen([program] + list(arguments), env=self.environment,
                                        stdout=self.output, stderr=subprocess.STDOUT,
                                        cwd=self.folder)
        self.app = wait_for("the program on the accessibility bus", lambda: find_app(self.program))
        self.window = self.app

    def x_windows(self):
        """The program's windows shown on the X server, as xdotool names them, waiting for one."""
        return wait_for("the program's window on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid), "--name",
             "^Ostrevan Classic"], capture_output=True, text=True).stdout.split())

    def request_close(self):
        """Asks the window to close as a window manager does for the close box or Alt+F4: the
        WM_DELETE_WINDOW client message of the ICCCM, sent straight to the window."""
        from Xlib import X, display as xdisplay, protocol
        found = self.x_windows()
        server = xdisplay.Display()
        try:
            window = server.create_resource_object("window", int(found[0]))
            protocols = server.intern_atom("WM_PROTOCOLS")
            delete = server.intern_atom("WM_DELETE_WINDOW")
            message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                                   data=(32, [delete, X.CurrentTime, 0, 0, 0]))
            window.send_event(message, event_mask=X.NoEventMask)
            # A round trip, not a flush: the server may find this connection hung up before it
            # has read the request, and then drops it unread. That happened whenever the server
            # was still busy with the program's redraw (right after a switch flipped): the
            # program never saw the close request. The reply proves the request was carried out.
            server.sync()
        finally:
            server.close()

    def keys(self, *keys):
        """Key presses as the keyboard makes them (XTEST), into the program's window. Without a
        window manager the driver gives the window the X input focus first; with one, it waits
        until the manager has made the window the active one. With `keys_anywhere` set they go
        to whichever window has the focus (a file dialog, a window of its own)."""
        if self.keys_anywhere:
            return self._press(keys)
        windows = self.x_windows()
        if self.window_manager:
            # An open drop-down list is a window of its own, never the active one.
            wait_for("the window manager to activate the window", lambda: subprocess.run(
                ["xdotool", "getactivewindow"], capture_output=True, text=True).stdout.strip() in windows)
        else:
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=True)
        self._press(keys)

    def _press(self, keys):
        for key in keys:
            if key.startswith("type:"):
                subprocess.run(["xdotool", "type", key[len("type:"):]], check=True)
            else:
                subprocess.run(["xdotool", "key", key], check=True)

    def wait_exit(self, what):
        """Waits until the program ends by itself; gives its exit status."""
        wait_for(what, lambda: self.program.poll() is not None)
        return self.program.returncode

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], check=True)

    def close(self):
        """Ends the program with SIGTERM; gives its exit status (0 when it quit cleanly)."""
        status = None
        while self.started:
            self.started.pop().stop()
        if self.program is not None:
            status = terminate(self.program)
        if self.output is not None:
            self.output.close()
        # The bus launcher starts a bus and a registry of its own: end its whole group.
        for process in (self.bus, self.xvfb):
            if process is None:
                continue
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)
        return status


def find_app(program):
    """The accessible application of the process `program` (a Popen): found by its process id,
    so that two copies of the program on one bus are told apart."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "Ostrevan Classic" and child.get_process_id() == program.pid:
            return child
    if program.poll() is not None:
        raise Failure("the program ended early with status %d" % program.returncode)
    return None


class Copy:
    """Another process of the program under test, started beside the first on its display and
    accessibility bus, with its environment: so inside the same fake-USB namespace, seeing the
    same ports, and with the same data folder."""

    def __init__(self, display, output_path):
        self.output = open(output_path, "w")
        self.program = subprocess.Popen([display.program_path], env=display.environment,
                                        stdout=self.output, stderr=subprocess.STDOUT)
        try:
            self.app = wait_for("the second copy on the accessibility bus", lambda: find_app(self.program))
        except BaseException:
            self.close()
            raise
        self.window = self.app

    def close(self):
        """Ends the copy with SIGTERM; gives its exit status (0 when it quit cleanly)."""
        status = terminate(self.program)
        self.output.close()
        return status


def terminate(program):
    """SIGTERM, and SIGKILL after 10 s; gives the exit status (0 when it quit cleanly)."""
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
    return program.returncode


def name_has_owner(name, bus="--session"):
    reply = subprocess.run(
        ["dbus-send", bus, "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        capture_output=True, text=True)
    return reply.returncode == 0 and "boolean true" in reply.stdout


def start_service(name, address):
    reply = subprocess.run(
        ["dbus-send", "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.StartServiceByName", "string:" + name,
         "uint32:0"], capture_output=True, text=True)
    return reply.returncode == 0


def accessibility_bus_address():
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
    address = reply.stdout.strip()
    return address if reply.returncode == 0 and address else None


def registry_answers():
    return pyatspi.Registry.getDesktop(0).childCount >= 0


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def find_all(root, role=None, name=None, showing=True):
    found = []
    for node in walk(root):
        if role is not None and node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found.append(node)
    return found


def find(root, role=None, name=None):
    nodes = find_all(root, role, name)
    return nodes[0] if nodes else None


def wait_find(root, role, name, what=None):
    return wait_for(what or "%s %r" % (role, name), lambda: find(root, role, name))


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(index)
            return
    action.doAction(0)


def click(node):
    """A real pointer click in the middle of the node."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def set_text(node, text):
    node.queryEditableText().setTextContents(text)


def labels(root):
    return [node.name for node in find_all(root, "label")]


class Events:
    """The simulator's event lines, read as they come from a named pipe."""

    def __init__(self, path):
        # Read-write, so that opening does not wait for the writer and a gap between its
        # writes never reads as the end.
        self.fd = os.open(path, os.O_RDWR)
        self.buffer = b""
        self.lines = []

    def _take(self, seconds):
        """Reads what the pipe holds, waiting at most `seconds` for something to come."""
        ready, _, _ = select.select([self.fd], [], [], max(seconds, 0))
        if not ready:
            return
        self.buffer += os.read(self.fd, 65536)
        while b"\n" in self.buffer:
            line, self.buffer = self.buffer.split(b"\n", 1)
            self.lines.append(line.decode().strip())

    def mark(self):
        """The number of lines so far, everything already in the pipe included: a line that
        answers what is done after this comes at this index or later."""
        self._take(0)
        return len(self.lines)

    def wait_line(self, what, predicate, seconds=DEADLINE_SECONDS, since=0):
        """The first line from index `since` on for which `predicate` holds, waiting for it."""
        end = time.monotonic() + seconds
        while True:
            for line in self.lines[since:]:
                if predicate(line):
                    return line
            left = end - time.monotonic()
            if left <= 0:
                raise Failure("timed out waiting for the device to see " + what)
            self._take(left)


def control(events, line, answer, predicate=None):
    """Changes a simulated device (see ostrevan-fakeusb --control) and waits until it is done:
    until the simulator answers after the change was asked for. (The same answer to an earlier
    change of the same kind does not count: the change might not have been made yet.) Gives
    the answer."""
    since = events.mark()
    with open(os.environ["OSTREVAN_E2E_CONTROL"], "w") as pipe:
        pipe.write(line + "\n")
    return events.wait_line(answer, predicate or (lambda l: l == answer), since=since)


def decode_upload(line):
    """'ttyACM0 upload <hex> tag-valid' -> (serial, flags, [(altitude, tone, volume, duration)], tag ok)."""
    parts = line.split()
    data = bytes.fromhex(parts[2])
    alarms = []
    for slot in range(20):
        base = 9 + 7 * slot
        if data[base + 4] == 1:
            alarms.append((data[base] * 256 + data[base + 1], data[base + 2], data[base + 3],
                           data[base + 5] * 256 + data[base + 6]))
    return len(data), data[6], alarms, parts[3] == "tag-valid"


def check(condition, message):
    if not condition:
        raise Failure(message)


def translator(language):
    """The window's text in `language`, as lib/translations has it, for an English source
    (its first context that has it); %1 and the like stay, to be filled in."""
    import xml.etree.ElementTree
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "lib",
                        "translations", "ostrevan_%s.ts" % language)
    texts = {}
    for message in xml.etree.ElementTree.parse(path).getroot().iter("message"):
        texts.setdefault(message.findtext("source"), message.findtext("translation") or
                         message.findtext("source"))
    return lambda source: texts[source]
