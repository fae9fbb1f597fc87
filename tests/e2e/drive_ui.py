"""End-to-end scenarios of the real program against the device simulator.

usage: drive_ui.py PROGRAM EVENTS_FIFO OUTPUT_DIR SCENARIO
EVENTS_FIFO is "-" for the demo program, whose device is inside it.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hear_dialogs
import hear_ui
import uiDriver
from screenReader import ScreenReader
from uiDriver import (Display, Events, Failure, check, click, control, decode_upload, find,
                      find_all, labels, press, set_text, translator, wait_find, wait_for)


def connect(display):
    press(wait_find(display.window, "push button", "Connect"))


def read_output(display):
    display.output.flush()
    with open(display.output.name) as output:
        return output.read()


def scenario_upload(display, events, out):
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    check(find(display.window, "label", "Firmware ID: 01AB00FF"), "firmware identifier shown")
    check(find(display.window, "label", "Jump Count: 321"), "jump count shown")
    press(find(display.window, "push button", "Upload"))
    line = events.wait_line("an upload", lambda l: " upload " in l)
    length, _, alarms, tag_ok = decode_upload(line)
    check(length == 157, "the upload has 157 bytes, not %d" % length)
    check(tag_ok, "the upload carries a valid tag")
    check(alarms == [(3000, 1, 200, 1500), (1000, 2, 128, 1250), (2000, 3, 255, 250)],
          "the uploaded alarms are the device's own: %r" % (alarms,))
    wait_for("the log lines", lambda: "bytes written: 157" in read_output(display))
    output = read_output(display)
    check("bytes written: 1\n" in output and "bytes written: 157\n" in output,
          "the program printed both log lines: %r" % output)


def scenario_wrong_tag(display, events, out):
    connect(display)
    dialog = wait_find(display.window, "dialog", "Error", "the error dialog")
    check("Device not found or connection failed" in labels(dialog), "the error text")
    press(find(dialog, "push button", "OK"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Error"))
    check(find(display.window, "push button", "Connect"), "the connect screen again")


def table_column(display, column):
    table = find(display.window, "table", "Alarms")
    cells = []
    rows = table.queryTable().nRows
    for row in range(rows):
        cells.append(table.queryTable().getAccessibleAt(row, column).name)
    return cells


def select_row(display, row):
    """Clicks a row of the alarm table and waits until Edit is enabled for it."""
    click(find(display.window, "table", "Alarms").queryTable().getAccessibleAt(row, 2))
    wait_for("the selection", lambda: find(display.window, "push button", "Edit").getState().contains(
        uiDriver.pyatspi.STATE_ENABLED))


def save_alarm(display, altitude, duration):
    dialog = wait_find(display.window, "dialog", "Alarm Details", "the alarm dialog")
    if altitude is not None:
        set_text(find(dialog, "text", "Altitude"), altitude)
    if duration is not None:
        set_text(find(dialog, "text", "Duration"), duration)
    press(find(dialog, "push button", "Save"))
    wait_for("the alarm dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))


def scenario_alarms(display, events, out):
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")

    # New, then Upload: the slots follow the table, which New sorts descending.
    press(find(display.window, "push button", "New"))
    save_alarm(display, "1500", "2.5")
    shown = wait_for("four rows", lambda: table_column(display, 1) if len(table_column(display, 1)) == 4 else None)
    check(shown == ["3000", "2000", "1500", "1000"], "the table after New: %r" % (shown,))
    press(find(display.window, "push button", "Upload"))
    _, _, alarms, tag_ok = decode_upload(events.wait_line("the first upload", lambda l: " upload " in l))
    check(tag_ok, "a valid tag")
    check([a[0] for a in alarms] == [3000, 2000, 1500, 1000], "slots in table order: %r" % (alarms,))
    check(alarms[2] == (1500, 0, 128, 2500), "the new alarm: %r" % (alarms[2],))

    # Feet: Edit the 1000 m alarm and save it unchanged; the device sees the same metres.
    press(find(display.window, "check box", "Metric Units"))
    wait_for("feet", lambda: table_column(display, 1) == ["9840", "6560", "4920", "3280"])
    select_row(display, 3)
    press(find(display.window, "push button", "Edit"))
    dialog = wait_find(display.window, "dialog", "Alarm Details", "the alarm dialog")
    check(find(dialog, "text", "Altitude").queryText().getText(0, -1) == "3280", "3280 ft shown")

    # Test in the dialog: the trial alarm's four bytes reach the device.
    set_text(find(dialog, "text", "Duration"), "1.5")
    press(find(dialog, "push button", "Test"))
    line = events.wait_line("a trial alarm", lambda l: " trial-alarm " in l)
    check(line.split()[2] == "0205DC80", "trial alarm bytes: %s" % line)
    press(find(dialog, "push button", "Save"))
    wait_for("the alarm dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))

    press(find(display.window, "push button", "Upload"))
    uploads = []
    events.wait_line("the second upload", lambda l: " upload " in l and l not in uploads and
                     len([x for x in events.lines if " upload " in x]) >= 2)
    second = [x for x in events.lines if " upload " in x][1]
    _, flags, alarms, tag_ok = decode_upload(second)
    check(tag_ok, "a valid tag on the second upload")
    check(flags & 1 == 0, "feet are uploaded")
    check([a[0] for a in alarms] == [3000, 2000, 1500, 1000], "same metres after the edit: %r" % (alarms,))
    check(alarms[3] == (1000, 2, 128, 1500), "the edited alarm: %r" % (alarms[3],))


def notes(display):
    """The notes showing that take no focus: a screen reader announces them (AnnouncedNote)."""
    return [node.name for node in find_all(display.window, "notification")]


def flip(display, name):
    """Presses a switch and waits until it shows the change: a press through the bus may be
    carried out after the next request has gone out by another way (an X message)."""
    switch = find(display.window, "check box", name)
    was = switch.getState().contains(uiDriver.pyatspi.STATE_CHECKED)
    press(switch)
    wait_for(name + " to flip", lambda: find(display.window, "check box", name).getState().contains(
        uiDriver.pyatspi.STATE_CHECKED) != was)


def close_failure(display, title, reason):
    """The failure dialog says what did not happen and the system's reason; OK closes it."""
    dialog = wait_find(display.window, "dialog", title, "the dialog " + title)
    said = " ".join(labels(dialog))
    check("Reason: %s." % reason in said, "%s gives the reason %r: %r" % (title, reason, said))
    press(find(dialog, "push button", "OK"))
    wait_for(title + " to close", lambda: not find(display.window, "dialog", title))
    return said


# The away note, which is also the text of the dialog of Upload and Test while away.
DISCONNECTED = hear_ui.DISCONNECTED
CHECKED_NOTE = re.compile(r"Settings sent and checked at \d\d:\d\d:\d\d\.$")


def wait_note(display, what, predicate):
    """Waits until a note showing fulfils `predicate`; gives its text."""
    try:
        return wait_for(what, lambda: next((n for n in notes(display) if predicate(n)), None))
    except Failure as failure:
        raise Failure("%s; the notes showing: %r" % (failure, notes(display))) from None


def wait_away(display):
    """The window notices by itself that the altimeter is gone: its note and Reconnect show."""
    wait_note(display, "the away note", lambda n: n == DISCONNECTED)
    wait_find(display.window, "push button", "Reconnect", "the Reconnect button")


def refused_while_away(display, root, button):
    """`button` (under `root`) while the altimeter is away: a dialog with the note's sentence
    and an OK button says so; OK closes it."""
    press(find(root, "push button", button))
    title = "Altimeter disconnected"
    dialog = wait_find(display.window, "dialog", title, "the dialog %s after %s" % (title, button))
    check(DISCONNECTED in labels(dialog), "%s: the note's sentence: %r" % (title, labels(dialog)))
    buttons = [node.name for node in find_all(dialog, "push button")]
    check(buttons == ["OK"], "%s: its buttons: %r" % (title, buttons))
    press(find(dialog, "push button", "OK"))
    wait_for(title + " to close", lambda: not find(display.window, "dialog", title))


def scenario_vanish(display, events, out):
    """The device is pulled out after connecting: the window notices by itself and says so;
    Upload and Test then say the altimeter is disconnected and write nothing; the edit stays;
    SIGTERM with edits unsent still quits at once."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    flip(display, "Metric Units")
    wait_find(display.window, "table column header", "Altitude (ft)", "feet")
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    wait_away(display)
    refused_while_away(display, display.window, "Upload")
    refused_while_away(display, display.window, "Upload")
    check(not [n for n in notes(display) if n.startswith("Settings sent")],
          "no note claims the settings were sent")
    press(find(display.window, "push button", "New"))
    dialog = wait_find(display.window, "dialog", "Alarm Details", "the alarm dialog")
    refused_while_away(display, dialog, "Test")
    dialog = find(display.window, "dialog", "Alarm Details")
    check(dialog is not None, "the alarm dialog stays open under the refusal")
    press(find(dialog, "push button", "Cancel"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))

    # Still answering, and the edit is still there: the table is in feet.
    check(find(display.window, "table column header", "Altitude (ft)"), "the edit stays")
    check(DISCONNECTED in notes(display), "the away note stays: %r" % notes(display))
    press(find(display.window, "push button", "About"))
    about = wait_find(display.window, "dialog", "About the app")
    press(find(about, "push button", "Close"))
    wait_for("About to close", lambda: not find(display.window, "dialog", "About the app"))
    output = read_output(display)
    check("bytes written" not in output, "nothing was written to a vanished port: %r" % output)
    check(all(line.startswith("serial error: ") for line in output.splitlines()
              if "error" in line), "one line per serial error: %r" % output)


# The jump count the altimeter has after its time away, in the replug scenario.
JUMPS_MEANWHILE = 400


def scenario_replug(display, events, out):
    """Unplugged with edits unsent, plugged in again under another port name after some jumps:
    the window reconnects by itself, takes the new jump count, keeps the edits, and uploads
    them to the port the altimeter has now, where the read-back checks them."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "New"))
    save_alarm(display, "1500", "2.5")
    flip(display, "Metric Units")
    edited = ["9840", "6560", "4920", "3280"]
    wait_for("the edits in the table", lambda: table_column(display, 1) == edited)

    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    wait_away(display)
    refused_while_away(display, display.window, "Upload")
    plugged = "ttyACM0 plugged as ttyACM1"
    control(events, "plug ttyACM0 ttyACM1 %d" % JUMPS_MEANWHILE, plugged)
    wait_note(display, "the reconnected note", lambda n: n == "Reconnected to altimeter 4660. Your "
              "changes are kept; they are not on the device yet.")
    wait_find(display.window, "label", "Jump Count: %d" % JUMPS_MEANWHILE, "the new jump count")
    wait_for("Reconnect to hide", lambda: not find(display.window, "push button", "Reconnect"))
    check(DISCONNECTED not in notes(display), "the away note is gone: %r" % notes(display))
    check(table_column(display, 1) == edited, "the edits stay: %r" % table_column(display, 1))

    press(find(display.window, "push button", "Upload"))
    line = events.wait_line("the upload on the new port", lambda l: l.startswith("ttyACM1 upload "))
    length, flags, alarms, tag_ok = decode_upload(line)
    check(length == 157 and tag_ok, "157 bytes with a valid tag")
    check(flags & 1 == 0, "feet are uploaded: %#x" % flags)
    check(alarms == [(3000, 1, 200, 1500), (2000, 3, 255, 250), (1500, 0, 128, 2500),
                     (1000, 2, 128, 1250)], "the edited alarms in table order: %r" % (alarms,))
    data = bytes.fromhex(line.split()[2])
    check(data[7] * 256 + data[8] == JUMPS_MEANWHILE, "the device's jump count of now: %r" % data[7:9].hex())
    wait_note(display, "the checked note", CHECKED_NOTE.match)
    away = events.lines[:events.lines.index(plugged)]
    check(not [l for l in away if " upload " in l], "nothing was written while away: %r" % away)
    check(len([l for l in events.lines if " upload " in l]) == 1, "one upload: %r" % events.lines)


def holds_a_terminal(pid):
    """Whether the process has a pseudo-terminal open (a fake USB port is one)."""
    folder = "/proc/%d/fd" % pid
    for name in os.listdir(folder):
        try:
            if os.major(os.stat(os.path.join(folder, name)).st_rdev) == 136:
                return True
        except OSError:
            pass
    return False


def scenario_replug_many(display, events, out):
    """The altimeter pulled and plugged in again 30 times: every other time the plug follows
    the pull at once, so that the system's words come together, and otherwise once the window
    has let the port go and waits, so that it looks while the port's listing is still being
    made. Each plug is tried: the device sees the handshake on its port (whichever name the
    port comes back under), and the window says it reconnected."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    name = "ttyACM0"
    for replug in range(1, 31):
        control(events, "vanish " + name, name + " vanished")
        if replug % 2 == 0:
            wait_for("the window to let the port go",
                     lambda: not holds_a_terminal(display.program.pid))
        since = events.mark()
        answer = control(events, "plug " + name, name + " plugged as ",
                         lambda l, name=name: l.startswith(name + " plugged as "))
        name = answer.split()[-1]
        events.wait_line("the handshake on %s after replug %d" % (name, replug),
                         lambda l, name=name: l == name + " read-settings", since=since)
    wait_note(display, "the reconnected note",
              lambda n: n.startswith("Reconnected to altimeter 4660."))


def scenario_dropped_upload(display, events, out):
    """The altimeter takes the upload and keeps its old settings: the read-back finds it out, a
    dialog names what differs, no note claims a check, and closing still asks about the
    changes, which are not on the device."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    flip(display, "Climb Beeps")
    press(find(display.window, "push button", "New"))
    save_alarm(display, "1500", "2.5")
    wait_for("four rows", lambda: len(table_column(display, 1)) == 4)
    control(events, "drops-upload ttyACM0", "ttyACM0 drops uploads")
    press(find(display.window, "push button", "Upload"))
    _, flags, _, tag_ok = decode_upload(events.wait_line("the upload", lambda l: " upload " in l))
    check(tag_ok and flags & 2, "climb beeps on, uploaded with a valid tag")
    title = "The altimeter does not hold the new settings"
    dialog = wait_find(display.window, "dialog", title, "the mismatch dialog")
    said = " ".join(labels(dialog))
    check("Climb Beeps" in said and "1500 m" in said, "the dialog names what differs: %r" % said)
    buttons = [node.name for node in find_all(dialog, "push button")]
    check(buttons == ["OK"], "its buttons: %r" % buttons)
    press(find(dialog, "push button", "OK"))
    wait_for("the mismatch dialog to close", lambda: not find(display.window, "dialog", title))
    check(not [n for n in notes(display) if "checked" in n], "no note claims a check: %r" % notes(display))
    check(len(table_column(display, 1)) == 4, "the new alarm stays in the table")

    display.request_close()
    question = wait_find(display.window, "dialog", "Upload your changes?", "the close question")
    press(find(question, "push button", "Close without uploading"))
    status = display.wait_exit("the program to end without uploading")
    check(status == 0, "the program exits 0, not %d" % status)
    uploads = [l for l in events.lines if " upload " in l]
    check(len(uploads) == 1, "nothing more was uploaded: %r" % uploads)


def scenario_second_copy(display, events, out):
    """A second copy of the program beside the first sees the altimeter's port, but the first
    holds it: the copy's Connect says the port is busy and reaches no device; the first still
    uploads."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    copy = uiDriver.Copy(display, os.path.join(out, "second-copy-copy-output.txt"))
    try:
        wait_note(copy, "the copy to find the port", lambda n: n == "Altimeter found on /dev/ttyACM0.")
        press(wait_find(copy.window, "push button", "Connect"))
        title = "Cannot use the altimeter's port"
        dialog = wait_find(copy.window, "dialog", title, "the port dialog in the copy")
        said = " ".join(labels(dialog))
        check("could not use the port /dev/ttyACM0: Device or resource busy." in said,
              "port and reason: %r" % said)
        check("Another program holds the port" in said, "what to do: %r" % said)
        press(find(dialog, "push button", "OK"))
        wait_for("the dialog to close", lambda: not find(copy.window, "dialog", title))
        check(find(copy.window, "push button", "Connect"), "the copy's connect screen again")
        check("serial error: Device or resource busy" in read_output(copy),
              "the copy's error stream keeps its line")

        press(find(display.window, "push button", "Upload"))
        upload = events.wait_line("the first copy's upload", lambda l: " upload " in l)
        _, _, _, tag_ok = decode_upload(upload)
        check(tag_ok, "a valid tag")
        wait_note(display, "the checked note", CHECKED_NOTE.match)
        before = events.lines[:events.lines.index(upload)]
        check(before == ["ttyACM0 read-settings"], "only the first copy's Connect reached the device: %r"
              % before)
    finally:
        status = copy.close()
    check(status == 0, "the copy quits cleanly on SIGTERM, not with %d" % status)


def refused_port(display, reason, advice):
    connect(display)
    dialog = wait_find(display.window, "dialog", "Cannot use the altimeter's port", "the port dialog")
    said = " ".join(labels(dialog))
    check("could not use the port /dev/ttyACM0: %s." % reason in said, "port and reason: %r" % said)
    check(advice in said, "what to do: %r" % said)
    check(not find(display.window, "dialog", "Error"), "not the no-device dialog")
    press(find(dialog, "push button", "OK"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Cannot use the altimeter's port"))
    check(find(display.window, "push button", "Connect"), "the connect screen again")
    check("serial error: %s" % reason in read_output(display), "the error stream keeps its line")


def scenario_refused_access(display, events, out):
    refused_port(display, "Permission denied", "dialout group")


def scenario_refused_busy(display, events, out):
    refused_port(display, "Device or resource busy", "Another program holds the port")


def scenario_close_unsent(display, events, out):
    """Closing with unsent edits asks; Cancel keeps the window; Upload sends, then closes."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    flip(display, "Climb Beeps")
    display.request_close()
    question = wait_find(display.window, "dialog", "Upload your changes?", "the close question")
    buttons = [node.name for node in find_all(question, "push button")]
    check(buttons == ["Cancel", "Close without uploading", "Upload"], "its buttons: %r" % buttons)
    press(find(question, "push button", "Cancel"))
    wait_for("the question to close", lambda: not find(display.window, "dialog", "Upload your changes?"))
    check(display.program.poll() is None, "Cancel keeps the program running")
    display.request_close()
    question = wait_find(display.window, "dialog", "Upload your changes?", "the close question again")
    press(find(question, "push button", "Upload"))
    _, flags, _, tag_ok = decode_upload(events.wait_line("the upload", lambda l: " upload " in l))
    check(tag_ok and flags & 2, "climb beeps on, uploaded with a valid tag")
    status = display.wait_exit("the program to end after the upload")
    check(status == 0, "the program exits 0, not %d" % status)


def scenario_close_after_upload(display, events, out):
    """After a good Upload the window closes at once: nothing is unsent."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    flip(display, "Climb Beeps")
    press(find(display.window, "push button", "Upload"))
    events.wait_line("the upload", lambda l: " upload " in l)
    wait_note(display, "the note of the checked upload", CHECKED_NOTE.match)
    display.request_close()
    status = display.wait_exit("the program to end without a question")
    check(status == 0, "the program exits 0, not %d" % status)


def scenario_full_device(display, events, out):
    """A full device and a 21st alarm: Upload names the alarm that will not be written."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "New"))
    save_alarm(display, "300", "1")
    wait_for("21 rows", lambda: len(table_column(display, 1)) == 21)
    title = "Upload the first 20 alarms?"
    press(find(display.window, "push button", "Upload"))
    question = wait_find(display.window, "dialog", title, "the question")
    said = " ".join(labels(question))
    check("This one will not be written: 300 m." in said, "the dropped alarm is named: %r" % said)
    press(find(question, "push button", "Cancel"))
    wait_for("the question to close", lambda: not find(display.window, "dialog", title))
    press(find(display.window, "push button", "Upload"))
    press(find(wait_find(display.window, "dialog", title), "push button", "Upload the first 20"))
    line = events.wait_line("the upload", lambda l: " upload " in l)
    uploads = [l for l in events.lines if " upload " in l]
    check(len(uploads) == 1, "Cancel wrote nothing: %r" % uploads)
    _, _, alarms, tag_ok = decode_upload(line)
    check(tag_ok and [a[0] for a in alarms] == [4000 - 100 * i for i in range(20)],
          "the first 20 are written: %r" % (alarms,))


def enabled(node):
    return node.getState().contains(uiDriver.pyatspi.STATE_ENABLED)


def scenario_undo(display, events, out):
    """A Delete by mistake, taken back with Ctrl+Z: Upload gives the altimeter the alarm again.
    The Undo and Redo buttons name their steps, and the note says what was undone."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    check(not enabled(find(display.window, "push button", "Undo")), "nothing to undo at first")
    select_row(display, 1)  # the alarm at 1000 m
    press(find(display.window, "push button", "Delete"))
    wait_for("the row gone", lambda: table_column(display, 1) == ["3000", "2000"])
    undo = wait_for("Undo to name the step", lambda: next(
        (n for n in find_all(display.window, "push button", "Undo")
         if enabled(n) and n.description == "Undo: delete the alarm at 1000 m"), None))
    check(undo, "the Undo button names the delete")
    display.keys("ctrl+z")
    wait_for("the alarm back", lambda: table_column(display, 1) == ["3000", "1000", "2000"])
    wait_note(display, "the note of the undo", lambda n: n == "Undone: delete the alarm at 1000 m.")
    wait_for("Redo to name the step", lambda: find(display.window, "push button", "Redo")
             .description == "Redo: delete the alarm at 1000 m")
    press(find(display.window, "push button", "Upload"))
    _, _, alarms, tag_ok = decode_upload(events.wait_line("the upload", lambda l: " upload " in l))
    check(tag_ok, "a valid tag")
    check(alarms == [(3000, 1, 200, 1500), (1000, 2, 128, 1250), (2000, 3, 255, 250)],
          "the altimeter gets the alarm at 1000 m again: %r" % (alarms,))
    wait_note(display, "the note of the checked upload", CHECKED_NOTE.match)
    # Nothing is unsent: the window closes without a question.
    display.request_close()
    status = display.wait_exit("the program to end without a question")
    check(status == 0, "the program exits 0, not %d" % status)


def scenario_demo(display, events, out):
    """The demo program: its own simulated device, nothing outside the process."""
    window = [node.name for node in display.app]
    check(window == ["Ostrevan Classic (demo)"], "the window names the demo: %r" % (window,))
    connect(display)
    wait_find(display.window, "label", "Serial Number: 2718", "the home screen of the demo device")
    check(find(display.window, "label", "Firmware ID: 01AB00FF"), "firmware identifier shown")
    check(find(display.window, "label", "Jump Count: 487"), "jump count shown")
    check(find(display.window, "table column header", "Altitude (ft)"), "the demo device is in feet")
    shown = table_column(display, 1)
    check(shown == ["4002", "3500", "3001", "2499", "2001", "1000"], "the demo alarms: %r" % (shown,))

    # A trial alarm from the dialog, then an upload of an edited list: both reach the device.
    select_row(display, 5)
    press(find(display.window, "push button", "Delete"))
    wait_for("five rows", lambda: len(table_column(display, 1)) == 5)
    press(find(display.window, "push button", "New"))
    dialog = wait_find(display.window, "dialog", "Alarm Details", "the alarm dialog")
    press(find(dialog, "push button", "Test"))
    wait_for("the trial alarm", lambda: "bytes written: 4\n" in read_output(display))
    save_alarm(display, "1200", "3")
    wait_for("six rows", lambda: table_column(display, 1) == ["4002", "3500", "3001", "2499", "2001", "1200"])
    press(find(display.window, "push button", "Upload"))
    wait_for("the upload", lambda: "bytes written: 157\n" in read_output(display))
    output = read_output(display)
    check(output.count("bytes written: ") == 4,
          "trial alarm and upload (1 + 4, 1 + 157), and nothing else: %r" % output)


def scenario_screenshots(display, events, out):
    """The README's pictures, of the demo device (which is set up in feet)."""
    os.makedirs(out, exist_ok=True)
    display.screenshot(os.path.join(out, "connect-screen.png"))
    connect(display)
    wait_find(display.window, "label", "Serial Number: 2718", "the home screen")
    select_row(display, 2)
    display.screenshot(os.path.join(out, "home-feet.png"))
    press(find(display.window, "push button", "Edit"))
    wait_find(display.window, "dialog", "Alarm Details")
    display.screenshot(os.path.join(out, "alarm-details-feet.png"))
    press(find(find(display.window, "dialog", "Alarm Details"), "push button", "Cancel"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))

    press(find(display.window, "check box", "Metric Units"))
    wait_find(display.window, "table column header", "Altitude (m)", "metres")
    display.screenshot(os.path.join(out, "home-metres.png"))
    press(find(display.window, "push button", "Edit"))
    dialog = wait_find(display.window, "dialog", "Alarm Details")
    display.screenshot(os.path.join(out, "alarm-details-metres.png"))
    set_text(find(dialog, "text", "Altitude"), "9000")
    press(find(dialog, "push button", "Save"))  # refused: shows the message
    wait_find(dialog, "label", "Altitude must be between 0 and 8000 meters")
    display.screenshot(os.path.join(out, "alarm-details-message.png"))
    press(find(dialog, "push button", "Cancel"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))

    for button, title, name in (("About", "About the app", "about-dialog.png"),
                                ("Upgrade", "Upgrade to Wireless", "upgrade-dialog.png")):
        press(find(display.window, "push button", button))
        dialog = wait_find(display.window, "dialog", title)
        display.screenshot(os.path.join(out, name))
        press(find(dialog, "push button", "Close"))
        wait_for("the dialog to close", lambda: not find(display.window, "dialog", title))


def scenario_focus_screenshots(display, events, out):
    """The focus mark on a table row, on a switch and on a dialog button, reached by keys."""
    display.keys("Tab", "Return")
    wait_find(display.window, "label", "Serial Number: 2718", "the home screen")
    wait_focus(display, "table cell", "4002")
    display.keys("Down", "Down")
    wait_focus(display, "table cell", "3001")
    display.screenshot(os.path.join(out, "focus-table-row.png"))
    display.keys("Tab", "Tab")
    wait_focus(display, "check box", "Climb Beeps")
    display.screenshot(os.path.join(out, "focus-switch.png"))
    display.keys("Tab", "Tab", "Return")
    dialog = wait_find(display.window, "dialog", "Alarm Details")
    wait_focus(display, "text", "Altitude")
    display.keys("Tab", "Tab", "Tab", "Tab", "Tab")
    wait_focus(display, "push button", "Cancel")
    display.screenshot(os.path.join(out, "focus-dialog-button.png"))
    display.keys("Escape")
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))


def bottom_of(node):
    box = node.queryComponent().getExtents(uiDriver.pyatspi.DESKTOP_COORDS)
    return box.y + box.height


def resize_window(display, width, height):
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(display.program.pid),
                             "--name", "^Ostrevan Classic"], capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowsize", "--sync", window, str(width), str(height)], check=True)


def scenario_ladder_screenshots(display, events, out):
    """The alarm plan of the demo device: in feet and in metres, at the default and the least
    window size, and with no alarms."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 2718", "the home screen")
    select_row(display, 2)
    display.screenshot(os.path.join(out, "ladder-feet.png"))
    press(find(display.window, "check box", "Metric Units"))
    wait_find(display.window, "table column header", "Altitude (m)", "metres")
    display.screenshot(os.path.join(out, "ladder-metres.png"))
    resize_window(display, 940, 480)
    wait_for("the window laid out anew", lambda: bottom_of(find(display.window, "push button", "About")) <= 480)
    display.screenshot(os.path.join(out, "ladder-least-size.png"))
    resize_window(display, 1024, 640)
    for left in range(6, 0, -1):
        select_row(display, 0)
        press(find(display.window, "push button", "Delete"))
        wait_for("%d rows" % (left - 1), lambda: len(table_column(display, 1)) == left - 1)
    display.screenshot(os.path.join(out, "ladder-no-alarms.png"))


def scenario_ladder_full_screenshot(display, events, out):
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "New"))
    save_alarm(display, "300", "1")
    wait_for("21 rows", lambda: len(table_column(display, 1)) == 21)
    display.screenshot(os.path.join(out, "ladder-21-alarms.png"))


def scenario_error_screenshot(display, events, out):
    connect(display)
    wait_find(display.window, "dialog", "Error")
    display.screenshot(os.path.join(out, "error-dialog.png"))


def scenario_port_error_screenshot(display, events, out):
    connect(display)
    wait_find(display.window, "dialog", "Cannot use the altimeter's port")
    display.screenshot(os.path.join(out, "port-error-dialog.png"))


def scenario_upload_screenshots(display, events, out):
    """The note after a good upload, the close question, the altimeter away (the home screen and
    Upload's dialog), back again, and an upload it drops."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "Upload"))
    wait_for("the note", lambda: [n for n in notes(display) if n.startswith("Settings sent")])
    display.screenshot(os.path.join(out, "home-sent-note.png"))
    flip(display, "Climb Beeps")
    display.request_close()
    question = wait_find(display.window, "dialog", "Upload your changes?")
    display.screenshot(os.path.join(out, "close-question.png"))
    press(find(question, "push button", "Cancel"))
    wait_for("the question to close", lambda: not find(display.window, "dialog", "Upload your changes?"))
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    wait_away(display)
    display.screenshot(os.path.join(out, "home-away.png"))
    press(find(display.window, "push button", "Upload"))
    dialog = wait_find(display.window, "dialog", "Altimeter disconnected")
    display.screenshot(os.path.join(out, "disconnected-dialog.png"))
    press(find(dialog, "push button", "OK"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Altimeter disconnected"))
    control(events, "plug ttyACM0 ttyACM1", "ttyACM0 plugged as ttyACM1")
    wait_note(display, "the reconnected note", lambda n: n.startswith("Reconnected to altimeter 4660."))
    display.screenshot(os.path.join(out, "home-reconnected.png"))
    control(events, "drops-upload ttyACM1", "ttyACM1 drops uploads")
    press(find(display.window, "push button", "Upload"))
    wait_find(display.window, "dialog", "The altimeter does not hold the new settings")
    display.screenshot(os.path.join(out, "mismatch-dialog.png"))


def scenario_full_screenshot(display, events, out):
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "New"))
    save_alarm(display, "300", "1")
    press(find(display.window, "push button", "Upload"))
    wait_find(display.window, "dialog", "Upload the first 20 alarms?")
    display.screenshot(os.path.join(out, "too-many-alarms.png"))


def plan(serial_number, switches, alarms):
    """A plan file's content (docs/plan-format.md); alarms are (altitude, tone, volume, duration)."""
    metric, climb, high = switches
    return {
        "format": "ostrevan-alarm-plan", "version": 1, "saved": "2024-05-01T12:34:56Z",
        "program": "Ostrevan Classic 2.0.0",
        "altimeter": {"serialNumber": serial_number, "firmwareId": "0A0B0C0D", "jumpCount": 7},
        "switches": {"metricUnits": metric, "climbBeeps": climb, "hardDeckSpeed": "High" if high else "Low"},
        "alarms": [{"altitudeMetres": a, "tone": t, "volume": v, "durationMs": d} for a, t, v, d in alarms],
    }


# Saved from altimeter 2718; the fake port's device (4660) holds 3000, 1000 and 2000 m, metric,
# climb beeps off, Low.
TEAM_PLAN = plan(2718, (True, True, True), [(4000, 2, 255, 3000), (3000, 1, 180, 1500), (1500, 0, 128, 2500)])
# Saved from altimeter 4660, for the demo's device (2718, in feet, climb beeps on).
SHARED_PLAN = plan(4660, (False, False, False), [(1220, 1, 230, 2000), (915, 3, 200, 1500), (450, 0, 128, 2500)])


def plan_file(folder, name, content):
    path = os.path.join(folder, name)
    with open(path, "w") as file:
        json.dump(content, file, indent=2)
    return path


def list_rows(root, name):
    found = find(root, "list", name)
    return [found.getChildAtIndex(i).name for i in range(found.childCount)] if found else None


def scenario_plan_file(display, events, out):
    """`ostrevan-classic FILE`: the plan waits for the device, its preview comes after Connect;
    Apply, then Upload: the device gets the plan with its own serial number, firmware id and
    jump count, and a backup of what it held was saved first."""
    check(find(display.window, "push button", "Connect"), "the connect screen first")
    check(not find(display.window, "dialog"), "no dialog before a device is read")
    connect(display)
    preview = wait_find(display.window, "dialog", "Apply this plan?", "the preview")
    rows = wait_for("the rows of the preview", lambda: list_rows(preview, "Changes"))
    check(rows == ["Climb Beeps: from off to on", "Hard Deck Speed: from Low to High",
                   "Changed: 3000 m: volume from 200 to 180",
                   "Removed: 1000 m, tone 2, volume 128, 1.3 s",
                   "Removed: 2000 m, tone 3, volume 255, 0.3 s",
                   "Added: 4000 m, tone 2, volume 255, 3.0 s",
                   "Added: 1500 m, tone 0, volume 128, 2.5 s"], "the preview's rows: %r" % (rows,))
    check("This plan was saved from altimeter 2718; this one is 4660" in labels(preview),
          "the other altimeter is named: %r" % labels(preview))
    press(find(preview, "push button", "Apply"))
    wait_for("the preview to close", lambda: not find(display.window, "dialog", "Apply this plan?"))
    wait_for("the plan in the table", lambda: table_column(display, 1) == ["4000", "3000", "1500"])
    check(find(display.window, "label", "Serial Number: 4660"), "still the device's serial number")
    check(display.backups(4660) == [], "no backup before an upload")

    press(find(display.window, "push button", "Upload"))
    line = events.wait_line("the upload", lambda l: " upload " in l)
    data = bytes.fromhex(line.split()[2])
    check(data[0] * 256 + data[1] == 4660, "the device's own serial number: %r" % data[:2].hex())
    check(data[2:6].hex().upper() == "01AB00FF", "its own firmware id: %s" % data[2:6].hex())
    check(data[7] * 256 + data[8] == 321, "its own jump count: %r" % data[7:9].hex())
    _, flags, alarms, tag_ok = decode_upload(line)
    check(tag_ok and flags == 0x07, "the plan's switches, a valid tag: %#x %r" % (flags, tag_ok))
    check(alarms == [(4000, 2, 255, 3000), (3000, 1, 180, 1500), (1500, 0, 128, 2500)],
          "the plan's alarms in its order: %r" % (alarms,))
    backups = display.backups(4660)
    check(len(backups) == 1, "one backup: %r" % backups)
    with open(os.path.join(display.data, "Ostrevan Classic", "backups", "4660", backups[0])) as file:
        held = json.load(file)
    check([a["altitudeMetres"] for a in held["alarms"]] == [3000, 1000, 2000] and
          not held["switches"]["climbBeeps"], "the backup holds what the device held: %r" % held)


def scenario_plan_demo(display, events, out):
    """The preview of a plan from another altimeter on the demo device, at the default window
    size, then at 1024 x 540 and the least size, where its buttons must still show whole; then
    the list of backups after two uploads."""
    connect(display)
    preview = wait_find(display.window, "dialog", "Apply this plan?", "the preview")
    wait_for("the rows of the preview", lambda: list_rows(preview, "Changes"))
    display.screenshot(os.path.join(out, "plan-preview.png"))
    for width, height, name in ((1024, 540, "plan-preview-1024x540.png"),
                                (940, 480, "plan-preview-least.png")):
        resize_window(display, width, height)
        wait_for("the window at %dx%d" % (width, height),
                 lambda: bottom_of(find(display.window, "push button", "Apply")) <= height)
        for button in ("Cancel", "Apply"):
            box = find(display.window, "push button", button).queryComponent().getExtents(
                uiDriver.pyatspi.DESKTOP_COORDS)
            check(box.x >= 0 and box.x + box.width <= width and box.y >= 0 and
                  box.y + box.height <= height, "%s inside %dx%d" % (button, width, height))
        display.screenshot(os.path.join(out, name))
    resize_window(display, 1024, 640)
    press(find(display.window, "push button", "Cancel"))
    wait_for("the preview to close", lambda: not find(display.window, "dialog", "Apply this plan?"))
    # Each upload keeps what the device held before it: the demo's own settings, then the edit.
    for uploads in (1, 2):
        flip(display, "Climb Beeps")
        press(find(display.window, "push button", "Upload"))
        wait_for("upload %d" % uploads,
                 lambda: read_output(display).count("bytes written: 157\n") == uploads)
    press(find(display.window, "push button", "Restore backup…"))
    chooser = wait_find(display.window, "dialog", "Restore backup", "the list of backups")
    rows = wait_for("two backups", lambda: list_rows(chooser, "Backups"))
    check(len(rows) == 2 and all(row.endswith(", 6 alarms, feet") for row in rows),
          "the backups: %r" % (rows,))
    display.screenshot(os.path.join(out, "restore-backup.png"))
    press(find(chooser, "push button", "Open"))
    preview = wait_find(display.window, "dialog", "Apply this plan?", "the backup's preview")
    check(list_rows(preview, "Changes") == ["Climb Beeps: from on to off"],
          "the newest backup, from before the second upload: %r" % (list_rows(preview, "Changes"),))
    press(find(preview, "push button", "Cancel"))


# The program's arguments in a scenario, given a folder for the files they name.
PROGRAM_ARGUMENTS = {
    "plan-file": lambda folder: [plan_file(folder, "team.altplan", TEAM_PLAN)],
    "plan-demo": lambda folder: [plan_file(folder, "shared.altplan", SHARED_PLAN)],
}


# A stand-in for the desktop's web-page opener: it writes down where each of its descriptors
# leads, as the browser it would start would inherit them.
FAKE_OPENER = """#!/bin/sh
for fd in /proc/$$/fd/*; do readlink "$fd"; done > "$OPENER_REPORT.part"
mv "$OPENER_REPORT.part" "$OPENER_REPORT"
"""


def fake_opener(folder):
    bin_folder = os.path.join(folder, "bin")
    os.makedirs(bin_folder, exist_ok=True)
    opener = os.path.join(bin_folder, "xdg-open")
    with open(opener, "w") as script:
        script.write(FAKE_OPENER)
    os.chmod(opener, 0o755)
    return {"PATH": bin_folder + ":" + os.environ["PATH"],
            "OPENER_REPORT": os.path.join(folder, "opener-fds.txt")}


PROGRAM_ENVIRONMENT = {"child-fds": fake_opener}
PROGRAM_ENVIRONMENT.update(hear_dialogs.PROGRAM_ENVIRONMENT)


def scenario_child_fds(display, events, out):
    """The program the window starts for Upgrade's web page holds no descriptor of the
    altimeter's port: it would keep the port, and its lock, after the window has ended."""
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    press(find(display.window, "push button", "Upgrade"))
    dialog = wait_find(display.window, "dialog", "Upgrade to Wireless")
    press(wait_find(dialog, "push button", "Visit Website"))
    report = display.extra_environment["OPENER_REPORT"]
    wait_for("the web-page opener to start", lambda: os.path.exists(report))
    with open(report) as links:
        targets = links.read().split()
    check(targets, "the opener listed its descriptors")
    held = [t for t in targets if "ttyACM" in t or t.startswith("/dev/pts/")]
    check(not held, "the opener holds the port: %r" % held)


INTERACTIVE = ("push button", "check box", "combo box", "slider", "text", "table")


def names_of(root):
    """(role, name) of every interactive control showing under root; none may be nameless."""
    controls = [(node.getRoleName(), node.name) for node in find_all(root)
                if node.getRoleName() in INTERACTIVE]
    nameless = [role for role, name in controls if not name]
    check(not nameless, "controls without a name: %r" % nameless)
    return controls


def scenario_names(display, events, out):
    """What a screen reader hears: each control named by its visible label, on both screens
    and in the dialogs, and the table's cells and header box describing themselves."""
    check(names_of(display.window) == [("push button", "Connect")], "the connect screen")
    connect(display)
    wait_find(display.window, "label", "Serial Number: 2718", "the home screen")
    home = names_of(display.window)
    for control in [("table", "Alarms"), ("check box", "Metric Units"), ("check box", "Climb Beeps"),
                    ("combo box", "Hard Deck Speed"), ("push button", "New"), ("push button", "Edit"),
                    ("push button", "Delete"), ("push button", "Upload"), ("push button", "Upgrade"),
                    ("push button", "About")]:
        check(control in home, "%r on the home screen: %r" % (control, home))
    table = find(display.window, "table", "Alarms").queryTable()
    cell = table.getAccessibleAt(0, 2)
    check(cell.description == "Duration", "a cell names its column: %r" % cell.description)
    header = find(display.window, "table column header", "Select rows")
    check(header.description == "no row selected", "the header box: %r" % header.description)
    select_row(display, 1)
    wait_for("the header box to say some", lambda: find(
        display.window, "table column header", "Select rows").description == "some rows selected")
    press(find(display.window, "push button", "Edit"))
    dialog = wait_find(display.window, "dialog", "Alarm Details")
    details = names_of(dialog)
    for control in [("text", "Altitude"), ("text", "Duration"), ("combo box", "Tone"),
                    ("slider", "Volume"), ("push button", "Test"), ("push button", "Cancel"),
                    ("push button", "Save")]:
        check(control in details, "%r in the alarm dialog: %r" % (control, details))
    press(find(dialog, "push button", "Cancel"))
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))
    for button, title, buttons in (("About", "About the app", ["Close"]),
                                   ("Upgrade", "Upgrade to Wireless", ["Visit Website", "Close"])):
        press(find(display.window, "push button", button))
        dialog = wait_find(display.window, "dialog", title)
        check(names_of(dialog) == [("push button", b) for b in buttons], title)
        press(find(dialog, "push button", "Close"))
        wait_for(title + " to close", lambda: not find(display.window, "dialog", title))


def focused(display):
    nodes = [node for node in uiDriver.walk(display.window)
             if node.getState().contains(uiDriver.pyatspi.STATE_FOCUSED)]
    return (nodes[-1].getRoleName(), nodes[-1].name) if nodes else None


def wait_focus(display, role, name):
    return wait_for("the focus on %s %r (now %r)" % (role, name, focused(display)),
                    lambda: focused(display) == (role, name))


def scenario_keyboard(display, events, out):
    """The whole road by key presses alone, sent to the window as a keyboard would; the
    accessibility tree is only read, to know when each step has landed."""
    display.keys("Tab")
    wait_focus(display, "push button", "Connect")
    display.keys("Return")
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    wait_focus(display, "table cell", "3000")  # the table, on its first row
    display.keys("Down")
    wait_focus(display, "table cell", "1000")  # the second alarm
    display.keys("space")
    wait_for("the second row selected", lambda: find(display.window, "push button", "Edit")
             .getState().contains(uiDriver.pyatspi.STATE_ENABLED))
    display.keys("Tab")
    wait_focus(display, "check box", "Metric Units")  # Tab leaves the table
    display.keys("Tab", "Tab", "Tab", "Tab")
    wait_focus(display, "push button", "Edit")
    display.keys("Return")
    dialog = wait_find(display.window, "dialog", "Alarm Details", "the alarm dialog")
    wait_focus(display, "text", "Altitude")
    display.keys("ctrl+a", "type:2500", "Tab", "ctrl+a", "type:2.5")
    wait_for("the typed duration", lambda: find(dialog, "text", "Duration").queryText()
             .getText(0, -1) == "2.5")
    display.keys("Tab", "Tab", "Tab", "Tab", "Tab")
    wait_focus(display, "push button", "Save")
    display.keys("Return")
    wait_for("the dialog to close", lambda: not find(display.window, "dialog", "Alarm Details"))
    # An edit sorts in the direction the arrow shows: highest first, as the list starts.
    wait_for("the edit in the table", lambda: table_column(display, 1) == ["3000", "2500", "2000"])
    wait_focus(display, "push button", "Edit")  # where the focus was before the dialog
    display.keys("shift+Tab", "shift+Tab", "shift+Tab")
    wait_focus(display, "check box", "Climb Beeps")
    display.keys("space")
    wait_for("climb beeps on", lambda: find(display.window, "check box", "Climb Beeps")
             .getState().contains(uiDriver.pyatspi.STATE_CHECKED))
    display.keys("Tab", "Tab", "Tab", "Tab", "Tab")
    wait_focus(display, "push button", "Upload")
    display.keys("Return")
    _, flags, alarms, tag_ok = decode_upload(events.wait_line("the upload", lambda l: " upload " in l))
    check(tag_ok, "a valid tag")
    check(flags == 0x03, "metric and climb beeps: %#x" % flags)
    check(alarms == [(3000, 1, 200, 1500), (2500, 2, 128, 2500), (2000, 3, 255, 250)],
          "the edited alarms in table order: %r" % (alarms,))
    display.keys("Tab", "Tab")
    wait_focus(display, "push button", "About")
    display.keys("Return")
    wait_find(display.window, "dialog", "About the app")
    display.keys("Escape")
    wait_for("About to close", lambda: not find(display.window, "dialog", "About the app"))
    wait_focus(display, "push button", "About")


def scenario_small_screen(display, events, out):
    """A 1024 x 540 screen: the window fits it, and every button of both screens and of the
    alarm dialog lies inside it, with the alarm plan shrunk to what is left."""
    area = display.screen

    def inside(node, what):
        box = node.queryComponent().getExtents(uiDriver.pyatspi.DESKTOP_COORDS)
        check(box.x >= area[0] and box.y >= area[1] and box.x + box.width <= area[0] + area[2]
              and box.y + box.height <= area[1] + area[3],
              "%s lies inside the screen %r: %d,%d %dx%d"
              % (what, area, box.x, box.y, box.width, box.height))

    inside(display.app.getChildAtIndex(0), "the window")
    inside(find(display.window, "push button", "Connect"), "Connect")
    connect(display)
    wait_find(display.window, "label", "Serial Number: 4660", "the home screen")
    for node in find_all(display.window, "push button"):
        inside(node, node.name)
    inside(find(display.window, "image", "Ostrevan logo"), "the logo")
    display.screenshot(os.path.join(out, "small-screen-home.png"))
    press(find(display.window, "push button", "New"))
    dialog = wait_find(display.window, "dialog", "Alarm Details")
    for node in find_all(dialog, "push button"):
        inside(node, "the alarm dialog's " + node.name)
    press(find(dialog, "push button", "Cancel"))


def scenario_flow_bytes(display, events, out):
    """The altimeter's reply holds XOFF (0x13) in its tag, on a port that starts with the
    kernel's software flow control on: Connect reads it whole, and an upload goes out whole and
    is checked by its read-back (which holds the XOFF too)."""
    connect(display)
    wait_find(display.window, "push button", "Upload", "the home screen")
    flip(display, "Climb Beeps")
    press(find(display.window, "push button", "Upload"))
    first = events.wait_line("an upload", lambda l: " upload " in l)
    length, flags, _, tag_ok = decode_upload(first)
    check(length == 157 and tag_ok, "a whole upload with a valid tag: %d bytes" % length)
    check(flags & 2, "the climb beeps are uploaded: %#x" % flags)
    wait_note(display, "the checked note", CHECKED_NOTE.match)
    # The read-back held the XOFF too: the next write goes out all the same.
    flip(display, "Climb Beeps")
    press(find(display.window, "push button", "Upload"))
    second = events.wait_line("the second upload", lambda l: " upload " in l and l != first)
    check(decode_upload(second)[3], "the second upload carries a valid tag")
    wait_for("both uploads logged",
             lambda: read_output(display).count("bytes written: 157\n") == 2)


def scenario_upload_de(display, events, out):
    """In German (LANGUAGE=de): Connect, a new alarm typed with a point, Upload. The window
    speaks German and the device gets the settings the English road gives: the same alarms in
    the same slots, the same switches, a valid tag, and the read-back checks them. Then the
    cable goes out, and the window says so in German."""
    t = translator("de")
    check(t("Connect") != "Connect", "a German text to look for")
    press(wait_find(display.window, "push button", t("Connect")))
    wait_find(display.window, "label", t("Serial Number: %1").replace("%1", "4660"), "the home screen")
    press(find(display.window, "push button", t("New")))
    dialog = wait_find(display.window, "dialog", t("Alarm Details"), "the alarm dialog")
    set_text(find(dialog, "text", t("Altitude")), "1500")
    set_text(find(dialog, "text", t("Duration")), "2.5")
    display.screenshot(os.path.join(out, "de-alarm-details.png"))
    press(find(dialog, "push button", t("Save")))
    wait_for("the alarm dialog to close", lambda: not find(display.window, "dialog", t("Alarm Details")))
    press(find(display.window, "push button", t("Upload")))
    length, flags, alarms, tag_ok = decode_upload(events.wait_line("an upload", lambda l: " upload " in l))
    check(length == 157 and tag_ok, "157 bytes with a valid tag")
    check(flags == 0x01, "the switches as read: metric, climb beeps off, Low (%#x)" % flags)
    check(alarms == [(3000, 1, 200, 1500), (2000, 3, 255, 250), (1500, 0, 128, 2500),
                     (1000, 2, 128, 1250)], "the alarms, in the table's order: %r" % (alarms,))
    checked = t("Settings sent and checked at %1.").split("%1")[0]
    wait_for("the German note", lambda: [n for n in notes(display) if n.startswith(checked)])
    display.screenshot(os.path.join(out, "de-home.png"))
    output = read_output(display)
    check("bytes written: 1\n" in output and "bytes written: 157\n" in output,
          "the log lines stay as they are: %r" % output)
    # A failure in German: the cable out, then Upload.
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    away = t("Altimeter disconnected. Plug it in again: your changes are kept.")
    wait_note(display, "the German away note", lambda n: n == away)
    press(find(display.window, "push button", t("Upload")))
    dialog = wait_find(display.window, "dialog", t("Altimeter disconnected"), "the German dialog")
    check(away in labels(dialog), "the dialog's German text: %r" % labels(dialog))
    display.screenshot(os.path.join(out, "de-disconnected.png"))


SCREENS = {"small-screen": "1024x540"}

SCENARIOS = {
    "upload": scenario_upload,
    "upload-de": scenario_upload_de,
    "flow-bytes": scenario_flow_bytes,
    "names": scenario_names,
    "keyboard": scenario_keyboard,
    "small-screen": scenario_small_screen,
    "wrong-tag": scenario_wrong_tag,
    "alarms": scenario_alarms,
    "vanish": scenario_vanish,
    "replug": scenario_replug,
    "replug-many": scenario_replug_many,
    "child-fds": scenario_child_fds,
    "dropped-upload": scenario_dropped_upload,
    "second-copy": scenario_second_copy,
    "refused-access": scenario_refused_access,
    "refused-busy": scenario_refused_busy,
    "close-unsent": scenario_close_unsent,
    "close-after-upload": scenario_close_after_upload,
    "full-device": scenario_full_device,
    "undo": scenario_undo,
    "demo": scenario_demo,
    "screenshots": scenario_screenshots,
    "error-screenshot": scenario_error_screenshot,
    "ladder-screenshots": scenario_ladder_screenshots,
    "ladder-full-screenshot": scenario_ladder_full_screenshot,
    "focus-screenshots": scenario_focus_screenshots,
    "port-error-screenshot": scenario_port_error_screenshot,
    "upload-screenshots": scenario_upload_screenshots,
    "full-screenshot": scenario_full_screenshot,
    "plan-file": scenario_plan_file,
    "plan-demo": scenario_plan_demo,
}
hear_ui.SCENARIOS.update(hear_dialogs.SCENARIOS)
SCENARIOS.update(hear_ui.SCENARIOS)


def main():
    program, events_path, out, scenario = sys.argv[1:5]
    os.makedirs(out, exist_ok=True)
    events = Events(events_path) if events_path != "-" else None
    # The scenarios that listen to a screen reader have one beside the program.
    companions = [ScreenReader(out, scenario)] if scenario in hear_ui.SCENARIOS else []
    files = tempfile.mkdtemp(prefix="ostrevan-e2e-files-")
    try:
        return run_scenario(program, events, out, scenario, files, companions)
    finally:
        shutil.rmtree(files, ignore_errors=True)


def run_scenario(program, events, out, scenario, files, companions):
    try:
        arguments = PROGRAM_ARGUMENTS.get(scenario, lambda folder: [])(files)
        environment = PROGRAM_ENVIRONMENT.get(scenario, lambda folder: {})(files)
        display = Display(program, os.path.join(out, scenario + "-program-output.txt"),
                          SCREENS.get(scenario, "1024x640"), companions, arguments, environment,
                          files if scenario in hear_dialogs.PROGRAM_IN_FILES_FOLDER else None)
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        for companion in companions:
            companion.report(sys.stderr)
        return 1
    try:
        SCENARIOS[scenario](display, events, out)
    except Exception as failure:
        # A fault of the scenario's own (a text it names that is not there) ends the run as a
        # failed check does: left running, the program, the screen reader and the display kept
        # the test's output open, and the run hung until its time was up.
        if not isinstance(failure, Failure):
            traceback.print_exc()
        display.screenshot(os.path.join(out, scenario + "-failure.png"))
        display.close()
        print("FAILED:", failure, file=sys.stderr)
        if events is not None:
            print("device events:", events.lines, file=sys.stderr)
        for companion in companions:
            companion.report(sys.stderr)
        return 1
    status = display.close()
    if status != 0:
        print("FAILED: the program did not quit cleanly on SIGTERM (status %d); its output:"
              % status, file=sys.stderr)
        with open(os.path.join(out, scenario + "-program-output.txt")) as output:
            print(output.read(), file=sys.stderr)
        return 1
    print("passed:", scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())
