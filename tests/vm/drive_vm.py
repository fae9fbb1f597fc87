"""The VM tier's scenarios: the real program in the guest, driven as tests/e2e/drive_ui.py
drives it, against the device simulator on a USB gadget that the guest's own cdc-acm driver
sees (ostrevan-fakeusb --gadget). The cable is pulled by unbinding the gadget from its
controller and plugged back by binding it, so the kernel chooses the port's name.

usage: drive_vm.py PROGRAM EVENTS_FIFO OUTPUT_DIR SCENARIO
(SCENARIO is one of drive_ui's or one of VM_SCENARIOS below; guest_scenario.sh starts it.)
"""

import json
import os
import select
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import drive_ui
from drive_ui import (CHECKED_NOTE, DISCONNECTED, connect, decode_upload, flip, refused_while_away,
                      wait_note)
from uiDriver import check, control, find, press, wait_find, wait_for

# The window lists the ports about once a second; on the emulated processor of a loaded
# machine the note was seen 4.7 to 8.9 s after the pull (the scenario prints it), as reading it
# through the accessibility bus takes seconds there. The bound leaves room for that.
AWAY_SECONDS = 20
RECONNECTED = "Reconnected to altimeter 4660."
OPENER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "opener")
STARTED = time.monotonic()
# Replugs of replug-times (OSTREVAN_VM_REPLUGS in the guest's job: ./bench asks for more).
REPLUGS = int(os.environ.get("OSTREVAN_VM_REPLUGS", "5"))


def say(what):
    """A line of the scenario's log, with the seconds since the driver started."""
    print("[%6.1f s] %s" % (time.monotonic() - STARTED, what), flush=True)


def home(display):
    say("the program is up")
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    say("connected")


def pull(display, events):
    """Unbinds the gadget; gives how long the window took to show the away note."""
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    started = time.monotonic()
    wait_for("the away note within %d s" % AWAY_SECONDS,
             lambda: DISCONNECTED in drive_ui.notes(display), seconds=AWAY_SECONDS)
    seconds = time.monotonic() - started
    say("the away note came %.1f s after the pull" % seconds)
    wait_find(display.window, "push button", "Reconnect", "the Reconnect button")
    return seconds


def plug(events):
    """Binds the gadget again; gives the name the kernel gave its port."""
    line = control(events, "plug ttyACM0", "the plug", lambda l: l.startswith("ttyACM0 plugged as "))
    name = line.split()[-1]
    say("plugged back as " + name)
    return name


def scenario_vm_upload(display, events, out):
    """Connect, an edit, Upload: the device gets it, the read-back says checked, and the
    backup of what the device held before is in its folder."""
    home(display)
    flip(display, "Climb Beeps")
    press(find(display.window, "push button", "Upload"))
    length, flags, _, tag_ok = decode_upload(events.wait_line("the upload", lambda l: " upload " in l))
    check(length == 157 and tag_ok and flags & 2, "157 bytes, climb beeps on, a valid tag: %#x" % flags)
    wait_note(display, "the checked note", CHECKED_NOTE.match)
    backups = display.backups(4660)
    check(len(backups) == 1, "one backup: %r" % backups)
    with open(os.path.join(display.data, "Ostrevan Classic", "backups", "4660", backups[0])) as file:
        held = drive_ui.json.load(file)
    check(not held["switches"]["climbBeeps"] and len(held["alarms"]) == 3,
          "the backup holds what the device held: %r" % held)


def edit(display):
    """An edit the device has not got: Climb Beeps on. (One switch: every look at the window
    through the accessibility bus is slow on an emulated processor, a table's most of all.)"""
    flip(display, "Climb Beeps")


def edit_kept(display):
    switch = find(display.window, "check box", "Climb Beeps")
    check(switch.getState().contains(drive_ui.uiDriver.pyatspi.STATE_CHECKED), "the edit stays")


def scenario_vm_pull(display, events, out):
    """The cable pulled during an edit: the away note within the watch's time, the edits
    kept, Upload refused and nothing written."""
    home(display)
    edit(display)
    pull(display, events)
    edit_kept(display)
    refused_while_away(display, display.window, "Upload")
    check(not [l for l in events.lines if " upload " in l], "nothing written: %r" % events.lines)
    say("Upload refused")


def upload_after_return(display, events, name):
    """The window is back by itself with the edit; Upload sends it to the port `name`."""
    wait_note(display, "the reconnected note", lambda n: n.startswith(RECONNECTED))
    wait_for("Reconnect to hide", lambda: not find(display.window, "push button", "Reconnect"))
    edit_kept(display)
    press(find(display.window, "push button", "Upload"))
    line = events.wait_line("the upload on " + name, lambda l: l.startswith(name + " upload "))
    length, flags, alarms, tag_ok = decode_upload(line)
    check(length == 157 and tag_ok and flags & 2, "157 bytes, climb beeps on, a valid tag")
    check(alarms == [(3000, 1, 200, 1500), (1000, 2, 128, 1250), (2000, 3, 255, 250)],
          "the device's alarms: %r" % (alarms,))
    wait_note(display, "the checked note", CHECKED_NOTE.match)
    say("uploaded and checked")


def holds_port(display):
    """Whether the program has a descriptor of a ttyACM port open."""
    folder = "/proc/%d/fd" % display.program.pid
    for fd in os.listdir(folder):
        try:
            if os.readlink(os.path.join(folder, fd)).startswith("/dev/ttyACM"):
                return True
        except OSError:  # closed since the listing
            pass
    return False


def scenario_vm_replug_quick(display, events, out):
    """Pulled, and plugged back the moment the window has let go of the old port: the kernel
    gives the same name again, and it is there by the window's next look. The window
    reconnects by itself and the edits go to the device."""
    home(display)
    edit(display)
    check(holds_port(display), "the window holds the port")
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    wait_for("the window to let go of the port", lambda: not holds_port(display))
    name = plug(events)
    check(name == "ttyACM0", "the kernel gives the released name again, not %s" % name)
    upload_after_return(display, events, name)


def scenario_vm_replug_slow(display, events, out):
    """Pulled, the window says so, the user tries Upload; plugged back then: the window has
    let go of the old port, so the kernel gives the same name again. It reconnects by itself
    and the edits go to the device."""
    home(display)
    edit(display)
    pull(display, events)
    refused_while_away(display, display.window, "Upload")
    name = plug(events)
    check(name == "ttyACM0", "the kernel gives the released name again, not %s" % name)
    upload_after_return(display, events, name)


def scenario_vm_opener(display, events, out):
    """A program the window starts (the web-page opener, through Upgrade and Visit Website)
    holds no descriptor of the altimeter's port, which the window holds."""
    home(display)
    record = os.environ["OSTREVAN_OPENER_RECORD"]
    press(find(display.window, "push button", "Upgrade"))
    dialog = wait_find(display.window, "dialog", "Upgrade to Wireless")
    press(wait_for("Visit Website enabled", lambda: next(
        (b for b in drive_ui.find_all(dialog, "push button", "Visit Website")
         if b.getState().contains(drive_ui.uiDriver.pyatspi.STATE_ENABLED)), None)))
    wait_for("the opener to be started", lambda: os.path.exists(record))
    with open(record) as file:
        lines = file.read().splitlines()
    say("the opener's descriptors: %r" % lines)
    check(any(l.startswith("address: https://") for l in lines), "the opener got the address: %r" % lines)
    held = [l for l in lines if l.startswith("/dev/ttyACM")]
    check(not held, "the opener holds the port: %r" % held)
    program_fds = [os.readlink("/proc/%d/fd/%s" % (display.program.pid, fd))
                   for fd in os.listdir("/proc/%d/fd" % display.program.pid)]
    check("/dev/ttyACM0" in program_fds, "the window itself holds the port: %r" % program_fds)


def let_go_time(display, seconds=AWAY_SECONDS):
    """How long, from now, until the program holds no ttyACM port (looked at every 2 ms, closer
    than wait_for's checks, so that the time says the window's and not the look's)."""
    started = time.monotonic()
    while holds_port(display):
        if time.monotonic() - started > seconds:
            raise drive_ui.uiDriver.Failure("the window still holds the pulled port")
        select.select([], [], [], 0.002)
    return time.monotonic() - started


def scenario_vm_replug_times(display, events, out):
    """REPLUGS pulls and plugs, timed on the real kernel and udev: from the pull (the kernel
    has dropped the port) until the window lets go of it, as it does when it shows the away
    note; from the plug asked for until the kernel has made the port's node (its own
    enumeration); and from then until the window's handshake reaches the device. Every replug
    must be seen and answered; the times go to replug-times.json for ./bench, and are judged
    there, not here."""
    home(display)
    times = {"pull": [], "enumeration": [], "plug": []}
    for replug in range(REPLUGS):
        wait_for("the window to hold the port", lambda: holds_port(display))
        control(events, "vanish ttyACM0", "ttyACM0 vanished")
        times["pull"].append(let_go_time(display))
        since = events.mark()
        asked = time.monotonic()
        name = plug(events)
        plugged = time.monotonic()
        events.wait_line("the handshake on " + name,
                         lambda l: l.startswith(name + " read-settings"), since=since)
        times["enumeration"].append(plugged - asked)
        times["plug"].append(time.monotonic() - plugged)
        say("replug %d: let go %.0f ms after the pull; the kernel made the port in %.0f ms, "
            "the handshake came %.0f ms after" % (replug + 1, 1000 * times["pull"][-1],
                                                  1000 * times["enumeration"][-1],
                                                  1000 * times["plug"][-1]))
    wait_note(display, "the reconnected note", lambda n: n.startswith(RECONNECTED))
    with open(os.path.join(out, "replug-times.json"), "w") as file:
        json.dump(times, file)


VM_SCENARIOS = {
    "upload-checked": scenario_vm_upload,
    "pull": scenario_vm_pull,
    "replug-quick": scenario_vm_replug_quick,
    "replug-slow": scenario_vm_replug_slow,
    "opener": scenario_vm_opener,
    "replug-times": scenario_vm_replug_times,
}


def timed_close(close):
    """Display.close, with its start and end in the log (the program's end is timed too)."""
    def wrapped(display):
        say("ending the program")
        status = close(display)
        say("ended with status %s" % status)
        return status
    return wrapped


if __name__ == "__main__":
    drive_ui.SCENARIOS.update(VM_SCENARIOS)
    drive_ui.Display.close = timed_close(drive_ui.Display.close)
    # The stand-in opener comes first on the program's PATH (Display takes this environment).
    os.environ["PATH"] = os.path.abspath(OPENER) + os.pathsep + os.environ["PATH"]
    os.environ["OSTREVAN_OPENER_RECORD"] = os.path.join(sys.argv[3], sys.argv[4] + "-opener.txt")
    if os.path.exists(os.environ["OSTREVAN_OPENER_RECORD"]):
        os.remove(os.environ["OSTREVAN_OPENER_RECORD"])
    sys.exit(drive_ui.main())
