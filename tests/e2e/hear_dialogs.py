"""Every dialog the window can show, opened by keys alone and heard with Orca: its title, its
first paragraph and the control that has the focus, in that order, as it opens. One row of
DIALOGS a dialog; the rows of one setup (the ports and program they need) run in one program,
in the table's order, each from where the row before left the focus. A row that is not heard
is noted, its dialog closed with Escape, and the next row goes on: the run fails at the end,
naming every row not heard.

The scenarios are named hear-dialogs-SETUP, and hear-dialogs-SETUP-de for the window in German
(Orca itself speaks English: the role names stay "dialog" and "push button").
"""

import os
import re
from collections import namedtuple

import hear_ui
import uiDriver
from hear_ui import Listener
from screenReader import HEARING_SECONDS
from uiDriver import Failure, check, control, translator, wait_for

# A dialog as the table gives it:
#   name       what the row is called in a failure
#   setup      the program run it belongs to (see SETUPS)
#   before     steps from where the row before left the focus to where `keys` open the dialog
#   keys       the keys that open it
#   title      its title, an English source text (translated for the run's language)
#   paragraph  its first paragraph, or None for a dialog without one; or its first paragraphs
#              (texts())
#   focused    what Orca says of the control with the focus: its name, its role and a value
#   back       what Orca says of the control the focus goes back to after Escape; "": Escape,
#              and nothing to wait for; None: the dialog stays
#   then       steps in the dialog once it is heard, or None
# How long Orca may take to say the dialog that a file chosen in the file dialog opens.
FILE_DIALOG_HEARING_SECONDS = 90

Dialog = namedtuple("Dialog", "name setup before keys title paragraph focused back then",
                    defaults=(None,))


def text(source, *arguments):
    """An English source text, translated, with its %1, %2... filled in from `arguments`; it
    stops before the first one left unfilled (a time, a reason)."""
    return lambda t: fill(t(source), arguments)


def texts(*pieces):
    """Paragraphs heard one after another, each as text() gives it."""
    return lambda t: [piece(t) for piece in pieces]


def fill(translated, arguments):
    for number, argument in enumerate(arguments, 1):
        translated = translated.replace("%%%d" % number, str(argument))
    return re.split(r"%\d", translated)[0].strip()


def focus(source, role, *more):
    """A control by its translated label and role, then what Orca says after (a value)."""
    return lambda t: [t(source), role] + [piece(t) if callable(piece) else piece for piece in more]


# Steps between rows: each a function of the run.
def nothing(run):
    pass


def steps(*keys_and_heard):
    """Keys, each pair waiting until Orca says of the control the keys reach its label and role:
    steps(["Tab"], ("Connect", "push button"), ...)."""
    def walk(run):
        for keys, (label, role) in zip(keys_and_heard[::2], keys_and_heard[1::2]):
            # A caption keeps its blank before the switch ("Climb Beeps: "); Orca's words are
            # matched with single blanks.
            run.listen.after(keys, label, run.t(label).strip(), role)
    return walk


def tab_to(label, presses):
    return steps(["Tab"] * presses, (label, "push button"))


def back_to(label, presses):
    return steps(["shift+Tab"] * presses, (label, "push button"))


def connect_after_not_found(run):
    """The device answers again; Return on Connect reaches the home screen's table."""
    control(run.events, "behave ttyACM0 normal", "ttyACM0 behaves normal")
    run.listen.after(["Return"], "the home screen's table", run.t("Alarms"), "table with")


def connect(run):
    run.listen.after(["Tab"], "the Connect button", run.t("Connect") + " push button")
    run.listen.after(["Return"], "the home screen's table", run.t("Alarms"), "table with")


def select_second_row(run):
    """From New to the table, the second alarm (1000 m) selected, then on to Edit."""
    steps(["shift+Tab"] * 4, ("Alarms", "table"))(run)
    run.listen.after(["Down", "space"], "the second row", "1000")
    tab_to("Edit", 5)(run)


def write_plan(run, name, content):
    """The plan file, in the program's working folder, where the file dialog opens."""
    with open(os.path.join(run.display.folder, name), "w") as plan:
        plan.write(content)


def open_plan_keys(name, content):
    """Ctrl+O, and the file's name typed into the file dialog's name field."""
    def before(run):
        write_plan(run, name, content)
        run.listen.after(["ctrl+o"], "the file dialog", run.t("Open plan") + " dialog")
        # The name field may still hold the name chosen before. A name outside the dialog's
        # filter (*.altplan) has no completion: with a completion's list open, Return would
        # only close the list. A whole path typed there opened and closed a list of the
        # folders at each character, each a window of its own: Orca, following them, was
        # slow for a minute after, and the toolkit at times left the window inactive.
        run.keys_into_file_dialog = ["ctrl+a", "type:" + name]
    return before


def apply_plan_from_its_file(run):
    """Ctrl+O, the plan file's name typed, Apply in its preview: the focus is back on Upload,
    where the row before left it."""
    write_plan(run, "team.json", TEAM_PLAN)
    run.listen.after(["ctrl+o"], "the file dialog", run.t("Open plan") + " dialog")
    run.listen.display.keys_anywhere = True
    try:
        run.listen.after(["ctrl+a", "type:team.json", "Return"], "the plan preview",
                         run.t("Apply this plan?") + " dialog", seconds=FILE_DIALOG_HEARING_SECONDS)
    finally:
        run.listen.display.keys_anywhere = False
    steps(["Tab"] * 2, ("Apply", "push button"))(run)
    run.listen.after(["Return"], "the plan applied", run.t("Upload"), "push button")


def window_active(display):
    """Whether the toolkit takes the program's window for the active one, as it tells
    assistive technology."""
    for index in range(display.app.childCount):
        child = display.app.getChildAtIndex(index)
        if child is not None and child.name == "Ostrevan Classic":
            return child.getState().contains(uiDriver.pyatspi.STATE_ACTIVE)
    raise Failure("no window of the program on the accessibility bus")


def window_taken_for_inactive(run):
    """The toolkit is told that the window lost the keyboard, which the X server and the window
    manager still give it: a focus-out event sent to the window alone. So a file dialog closing
    left the window at times, and the window manager then ignored its requests to be active."""
    from Xlib import X, display as xdisplay, protocol
    found = run.display.x_windows()
    server = xdisplay.Display()
    try:
        window = server.create_resource_object("window", int(found[0]))
        window.send_event(protocol.event.FocusOut(window=window, detail=X.NotifyNonlinear,
                                                  mode=X.NotifyNormal),
                          event_mask=X.FocusChangeMask)
        server.sync()
    finally:
        server.close()
    wait_for("the toolkit to take the window for inactive", lambda: not window_active(run.display))


TEAM_PLAN = """{"format": "ostrevan-alarm-plan", "version": 1, "saved": "2024-05-01T12:34:56Z",
 "program": "Ostrevan Classic 2.0.0",
 "altimeter": {"serialNumber": 4660, "firmwareId": "0A0B0C0D", "jumpCount": 7},
 "switches": {"metricUnits": true, "climbBeeps": true, "hardDeckSpeed": "Low"},
 "alarms": [{"altitudeMetres": 3000, "tone": 1, "volume": 200, "durationMs": 1500}]}
"""


def typed_and_deleted(run):
    """In the altitude field: each character typed is said, and each one deleted, and the
    field's whole value as the focus comes back to it."""
    run.listen.after(["End"], "the caret at the end", "blank")
    run.listen.after(["5"], "the 5 typed", "5")
    run.listen.after(["BackSpace"], "the 5 deleted", "5")
    run.listen.after(["BackSpace"], "a 0 deleted", "0")
    run.listen.after(["Tab"], "the duration field", run.t("Duration"))
    run.listen.after(["shift+Tab"], "the altitude field again", run.t("Altitude"), "100")


def upload_then_tab_to_restore(run):
    """From Upgrade, a good Upload first, so that there is a backup; then on to Restore
    backup, past Undo and Redo, which have no steps yet."""
    back_to("Upload", 1)(run)
    run.listen.after(["Return"], "the sent note", "notification")
    run.events.wait_line("the upload", lambda l: " upload " in l)
    tab_to("Restore backup…", 5)(run)


def edit_then_drop_uploads(run):
    """From Restore backup to Climb Beeps, on (an edit to send), with a row selected (Edit and
    Delete on the way); the device forgets what it gets from now on; on to Upload."""
    back_to("Upload", 5)(run)
    steps(["shift+Tab"] * 5, ("Climb Beeps: ", "check box"))(run)
    run.listen.after(["space"], "the climb switch on", "checked")
    control(run.events, "drops-upload ttyACM0", "ttyACM0 drops uploads")
    tab_to("Upload", 5)(run)


def write_fault(run):
    """Writes to the port fail from now on, the port still listed."""
    open(run.display.environment["OSTREVAN_E2E_WRITE_FAULT"], "w").close()


def writes_mended(run):
    os.remove(run.display.environment["OSTREVAN_E2E_WRITE_FAULT"])


def new_alarm_then_tab_to_upload(run):
    """A 21st alarm, at 300 m, saved; then on to Upload."""
    tab_to("New", 4)(run)
    run.listen.after(["Return"], "the alarm dialog's altitude field", "text", run.t("meters"))
    run.listen.after(["ctrl+a", "type:300", "Tab"], "the duration field", "text", run.t("seconds"))
    tab_to("Save", 5)(run)
    run.listen.after(["Return"], "the New button again", run.t("New") + " push button")
    tab_to("Upload", 3)(run)


def upload_first_20(run):
    """Upload the first 20, from the question: the 21st alarm is left in the window only."""
    # The steps between rows hear only what the rows do not check, so that a row whose
    # dialog is silenced fails alone.
    run.listen.after(["Return"], "the question's Cancel", run.t("Cancel"), "push button")
    run.listen.after(["Tab"], "its Upload button", run.t("Upload the first 20") + " push button")
    run.listen.after(["Return"], "the sent note", "notification")


def pull_then_plug_another(run):
    """The cable out (F6), then another altimeter plugged in its place (F8)."""
    run.listen.after(["F6"], "the away note", "notification",
                     run.t("Altimeter disconnected. Plug it in again: your changes are kept."))


DIALOGS = [
    Dialog("not found", "window", steps(["Tab"], ("Connect", "push button")), ["Return"],
           text("Error"), text("Device not found or connection failed"),
           focus("OK", "push button"), "Connect"),
    # Space, as a user presses a button: the dialog opens as the key is let go.
    Dialog("Upload failed, a write error", "window",
           [connect_after_not_found, tab_to("Upload", 5), write_fault], ["space"],
           text("Upload failed"),
           # The reason, the system's words, in a paragraph of its own: in German two words,
           # which Orca reads only as a part of the paragraph before.
           texts(text("The altimeter did not get the settings. Your changes are still here, not "
                      "on the device."), text("Reason: %1.")),
           focus("OK", "push button"), "Upload"),
    Dialog("the alarm dialog, New", "window", [writes_mended, back_to("New", 1)],
           ["Return"], text("Alarm Details"), None,
           focus("Altitude", "text", "0", text("meters")), "New"),
    Dialog("the alarm dialog, Edit", "window", select_second_row, ["Return"],
           text("Alarm Details"), None, focus("Altitude", "text", "1000", text("meters")), "Edit",
           typed_and_deleted),
    Dialog("About", "window", tab_to("About", 4), ["Return"], text("About the app"),
           text("Ostrevan Classic version %1", "2.0.0"), focus("Close", "push button"), "About"),
    # A picture alone: the dialog's description is what Orca reads of it.
    Dialog("Upgrade", "window", back_to("Upgrade", 1), ["Return"], text("Upgrade to Wireless"),
           text("A picture of the wireless Ostrevan altimeter. Visit Website opens its page in "
                "your web browser."),
           focus("Visit Website", "push button"), "Upgrade"),
    Dialog("the backup list", "window", upload_then_tab_to_restore, ["Return"],
           text("Restore backup"),
           text("Altimeter %1 held these settings before an upload. The one you open is shown "
                "with its changes before anything is applied.", 4660),
           focus("Backups", "List with 1 item"), "Restore backup…"),
    Dialog("the read-back's mismatch", "window", edit_then_drop_uploads, ["Return"],
           text("The altimeter does not hold the new settings"),
           text("The settings went out, but the altimeter answered the check with others. Each "
                "line says what was sent, then what it holds:"),
           focus("OK", "push button"), "Upload"),
    Dialog("the close question, unsent", "window", nothing, ["alt+F4"],
           text("Upload your changes?"),
           text("The settings shown differ from those on the altimeter. If you close without "
                "uploading, your changes are lost."),
           focus("Cancel", "push button"), "Upload"),
    # After the file dialog, Orca takes the window it has left for the active one and says
    # nothing of the focus given back: these two come after the others, closed without a word.
    Dialog("the plan preview", "window", open_plan_keys("team.json", TEAM_PLAN), ["Return"],
           text("Apply this plan?"), text("From %1, saved %2.", "team.json"),
           focus("Changes", "List with 2 items"), ""),
    Dialog("a plan file refused", "window", open_plan_keys("broken.json", "{"), ["Return"],
           text("Plan not opened"), text("%1 could not be opened: %2.", "broken.json"),
           focus("OK", "push button"), ""),
    # The road on from a plan file: Open plan…, Apply, and Upload fails.
    Dialog("Upload failed after a plan applied", "window",
           [apply_plan_from_its_file, write_fault], ["space"], text("Upload failed"),
           texts(text("The altimeter did not get the settings. Your changes are still here, not "
                      "on the device."), text("Reason: %1.")),
           focus("OK", "push button"), "Upload"),
    # The window taken for inactive by the toolkit while it keeps the keyboard, as a file
    # dialog closing left it at times: the key that opens the dialog makes it active again, and
    # the dialog is heard whole.
    Dialog("Upload failed, the window taken for inactive", "window", window_taken_for_inactive,
           ["space"], text("Upload failed"),
           texts(text("The altimeter did not get the settings. Your changes are still here, not "
                      "on the device."), text("Reason: %1.")),
           focus("OK", "push button"), "Upload"),

    Dialog("the port busy", "busy", steps(["Tab"], ("Connect", "push button")), ["Return"],
           text("Cannot use the altimeter's port"),
           # The system's reason comes in the system's language.
           text("Ostrevan Classic could not use the port %1: %2.", "/dev/ttyACM0"),
           focus("OK", "push button"), "Connect"),
    Dialog("Upload the first 20?", "full", [connect, new_alarm_then_tab_to_upload], ["Return"],
           text("Upload the first 20 alarms?"),
           text("The altimeter has room for %1 alarms. This one will not be written: %2.", 20,
                "300 m"),
           focus("Cancel", "push button"), "Upload"),
    Dialog("the close question, alarms past the 20th", "full", upload_first_20, ["alt+F4"],
           text("Save the alarms past the 20th?"),
           text("1 alarm will not be on the altimeter, which has room for %1, and no plan file "
                "holds the window's alarms as they are. Save the plan to keep it: if you close "
                "without saving, it is lost.", 20),
           focus("Cancel", "push button"), "Upload"),
    Dialog("another altimeter's question", "demo", [connect, pull_then_plug_another], ["F8"],
           text("This is altimeter %1, not %2.", 1001, 2718),
           text("The altimeter plugged in now is not the one whose settings the window shows. "
                "Keep the window's switches and alarms to upload them to altimeter %1, or show "
                "the settings altimeter %1 holds (the window's are then dropped).", 1001),
           focus("Keep my changes for this altimeter", "push button"), ""),
]

# What each setup runs: the program and the ports (tests/CMakeLists.txt gives them by the
# scenario's name) and the program's environment, given a folder of the run's own.
SETUPS = {
    "window": "ttyACM0:KYR7:wrong-tag, writes that fail on demand",
    "busy": "ttyACM0 refused with EBUSY",
    "full": "ttyACM0:KYR7:normal:full",
    "demo": "the demo program, its keys F6 and F8",
}


def write_fault_environment(folder):
    """The program preloads the write-fault shim beside the fake USB one; the fault starts
    when the file named by OSTREVAN_E2E_WRITE_FAULT is made."""
    shim = os.environ["OSTREVAN_E2E_WRITE_FAULT_SHIM"]
    return {"LD_PRELOAD": os.environ.get("LD_PRELOAD", "") + ":" + shim,
            "OSTREVAN_E2E_WRITE_FAULT": os.path.join(folder, "write-fault")}


class Run:
    """One setup's rows against one program, in one language."""

    def __init__(self, listen, events, display, language):
        self.listen, self.events, self.display = listen, events, display
        self.t = (lambda source: source) if language == "en" else translator(language)
        self.keys_into_file_dialog = None
        self.missed = []

    def row(self, dialog):
        for before in (dialog.before if isinstance(dialog.before, list) else [dialog.before]):
            before(self)
        keys = list(dialog.keys)
        seconds = HEARING_SECONDS
        if self.keys_into_file_dialog:
            # The file dialog is a window of its own: the keys go to whichever has the focus.
            keys, self.keys_into_file_dialog = self.keys_into_file_dialog + keys, None
            self.listen.display.keys_anywhere = True
            # A path typed there opens and closes a list of completions at each character, each
            # a window Orca follows; loaded beside other builds, Orca said the dialog the file
            # opened in order and whole, but only after the 30 s the other waits have.
            seconds = FILE_DIALOG_HEARING_SECONDS
        heard = [dialog.title(self.t) + " dialog"]
        if dialog.paragraph:
            paragraph = dialog.paragraph(self.t)
            heard += paragraph if isinstance(paragraph, list) else [paragraph]
        heard += dialog.focused(self.t)
        try:
            if keys:
                self.listen.after(keys, "the dialog " + dialog.name, *heard, seconds=seconds)
            else:
                self.listen.transcript.wait_heard("the dialog " + dialog.name, 0, *heard)
            if dialog.then:
                dialog.then(self)
        except Failure as failure:
            self.missed.append("%s: %s" % (dialog.name, failure))
        finally:
            self.listen.display.keys_anywhere = False
        if dialog.back:
            try:
                self.listen.after(["Escape"], "back on " + dialog.back,
                                  self.t(dialog.back) + " push button")
            except Failure as failure:
                # A window that said nothing of the dialog may say nothing of the focus back
                # either: the row is named, not the step after it.
                if not self.missed or not self.missed[-1].startswith(dialog.name + ": "):
                    raise
                self.missed[-1] += "; then Escape: %s" % failure
        elif dialog.back == "":
            # Nothing to hear; the run still ends only once Orca has answered the key.
            self.listen.last_key = ("Escape", self.listen.reader.keys_answered("Escape"))
            self.listen.display.keys("Escape")


def hear_dialogs(setup, language):
    def scenario(listen, events):
        run = Run(listen, events, listen.display, language)
        for dialog in DIALOGS:
            if dialog.setup == setup:
                run.row(dialog)
        check(not run.missed, "not heard:\n  " + "\n  ".join(run.missed))
    scenario.__doc__ = "The dialogs of the %s setup (%s), in %s." % (setup, SETUPS[setup], language)
    return scenario


SCENARIOS = {}
PROGRAM_ENVIRONMENT = {}
# The scenarios whose program runs in the run's own folder (see write_plan).
PROGRAM_IN_FILES_FOLDER = set()

for _setup in SETUPS:
    for _language in ("en", "de"):
        _name = "hear-dialogs-" + _setup + ("" if _language == "en" else "-" + _language)
        SCENARIOS[_name] = hear_ui.listening(hear_dialogs(_setup, _language))
        if _setup == "window":
            PROGRAM_ENVIRONMENT[_name] = write_fault_environment
            PROGRAM_IN_FILES_FOLDER.add(_name)

