"""What a blind user hears: the real program with Orca beside it (see screenReader), driven by
key presses alone (XTEST), each step checked on what Orca said after it. The accessibility
tree is not read: the transcript is the only witness.
"""

import re

from screenReader import HEARING_SECONDS
from uiDriver import check, control, wait_for

# What the window says while the altimeter is away: its note, and the dialog of Upload and Test.
DISCONNECTED = "Altimeter disconnected. Plug it in again: your changes are kept."
TIME = re.compile(r"\d\d:\d\d:\d\d\.")
CHECKED = re.compile(r"(?<!not )checked")


class Listener:
    """Presses keys and checks what Orca says after them."""

    def __init__(self, display):
        self.display = display
        self.reader = next(c for c in display.companions if hasattr(c, "transcript"))
        self.transcript = self.reader.transcript
        self.last_key = None

    def after(self, keys, what, *phrases, seconds=HEARING_SECONDS):
        """Presses `keys` (a list, as Display.keys takes them) and waits until Orca has said
        `phrases` in order, for `seconds` at most; gives what it said."""
        mark = self.transcript.mark()
        last = keys[-1].split("+")[-1]  # the key of "ctrl+a", as X names it
        self.last_key = (last, self.reader.keys_answered(last))
        self.display.keys(*keys)
        return self.transcript.wait_heard(what, mark, *phrases, seconds=seconds)

    def settle(self):
        """Waits until Orca has answered the last key, and so every key before it. The program
        holds each key until the screen reader has seen it: one still held when the program is
        ended leaves a message of the accessibility bus unfreed, which the leak check reports."""
        if self.last_key is None:
            return
        name, answered = self.last_key
        wait_for("Orca to answer the last key, " + name,
                 lambda: self.reader.keys_answered(name) > answered)


def listening(scenario):
    """A scenario of (listener, device events), ended once Orca has answered every key."""
    def run(display, events, out):
        listen = Listener(display)
        scenario(listen, events)
        listen.settle()
    run.__doc__ = scenario.__doc__
    return run


def connect(listen):
    """Tab and Return on the connect screen; the table is the first thing on the home screen."""
    listen.after(["Tab"], "the Connect button", "Connect push button")
    listen.after(["Return"], "the home screen's table", "Alarms", "table with")


def tab_to_upload(listen, away=False):
    """From the table to Upload, past the switches and the list, Reconnect while the altimeter
    is `away`, and New (with no row selected Edit and Delete take no focus)."""
    listen.after(["Tab"], "the metric switch", "Metric Units: check box")
    listen.after(["Tab"], "the climb switch", "Climb Beeps: check box")
    listen.after(["Tab"], "the hard-deck list", "Hard Deck Speed: combo box")
    if away:
        listen.after(["Tab"], "the Reconnect button", "Reconnect push button")
    listen.after(["Tab"], "the New button", "New push button")
    listen.after(["Tab"], "the Upload button", "Upload push button")


def dialog_heard(listen, keys, title, *texts):
    """The dialog that `keys` open is heard by its title and its whole text."""
    return listen.after(keys, "the dialog " + title, title + " dialog", *texts)


def scenario_hear_controls(listen, events):
    """Connect fails on a wrong tag, then works; the table, the switches, the list and the
    alarm dialog's slider, each by its label and its value."""
    listen.after(["Tab"], "the Connect button", "Connect push button")
    dialog_heard(listen, ["Return"], "Error", "Device not found or connection failed")
    listen.after(["Return"], "the Connect button again", "Connect push button")
    control(events, "behave ttyACM0 normal", "ttyACM0 behaves normal")
    listen.after(["Return"], "the home screen's table", "Alarms", "table with 3 rows 5 columns")
    # The second alarm, cell by cell: its box, altitude, duration, tone and volume.
    listen.after(["Down"], "the second row", "Not selected. 1000. 1.3. 2. 128.")
    listen.after(["Tab"], "the metric switch", "Metric Units: check box checked")
    listen.after(["space"], "the metric switch off", "not checked")
    listen.after(["Tab"], "the climb switch", "Climb Beeps: check box not checked")
    listen.after(["Tab"], "the hard-deck list", "Hard Deck Speed: combo box. Low")
    # Up and Down on the closed list change it unheard (see docs/testing.md); opened, each
    # entry is said as the keys reach it.
    listen.after(["alt+Down"], "the list open", "List with 2 items")
    listen.after(["Down"], "the other entry", "High")
    listen.after(["Return"], "the list's new entry", "Hard Deck Speed: combo box. High")
    listen.after(["Tab"], "the New button", "New push button")
    listen.after(["Return"], "the alarm dialog", "Alarm Details dialog", "Altitude text", "feet")
    listen.after(["Tab"], "the duration field", "Duration text", "seconds")
    listen.after(["Tab"], "the tone list", "Tone combo box. 0")
    listen.after(["Tab"], "the volume slider", "Volume: slider 128")
    listen.after(["Right"], "the volume one up", "129")
    listen.after(["Prior"], "the volume a page up", "145")
    listen.after(["Escape"], "the New button again", "New push button")


def scenario_hear_upload(listen, events):
    """The note after a good Upload is said though it takes no focus; About; the question
    before closing with an edit unsent, asked by the window manager's Alt+F4."""
    connect(listen)
    tab_to_upload(listen)
    listen.after(["Return"], "the sent note", "notification", "Settings sent and checked at", TIME)
    events.wait_line("the upload", lambda l: " upload " in l)
    listen.after(["Tab"], "the Upgrade button", "Upgrade push button")
    listen.after(["Tab"], "the About button", "About push button")
    dialog_heard(listen, ["Return"], "About the app", "Ostrevan Classic version 2.0.0",
                 "\u00A9 2026 Ostrevan Instruments Ltd. All rights reserved.",
                 "Ostrevan Classic Desktop is a configuration tool for Ostrevan audible altimeters.",
                 "Close push button")
    listen.after(["Escape"], "About closed", "About push button")
    listen.after(["shift+Tab"] * 5, "the climb switch", "Climb Beeps: check box not checked")
    listen.after(["space"], "the climb switch on", CHECKED)
    dialog_heard(listen, ["alt+F4"], "Upload your changes?",
                 "The settings shown differ from those on the altimeter. If you close without "
                 "uploading, your changes are lost.", "Cancel push button")
    listen.after(["Escape"], "the question gone", "Climb Beeps: check box checked")


def scenario_hear_refused(listen, events):
    """The port the system refuses: its dialog names the port, the reason and what to do."""
    listen.after(["Tab"], "the Connect button", "Connect push button")
    dialog_heard(listen, ["Return"], "Cannot use the altimeter's port",
                 "Ostrevan Classic could not use the port /dev/ttyACM0: Permission denied.",
                 "dialout group", "OK push button")
    listen.after(["Return"], "the Connect button again", "Connect push button")


def scenario_hear_vanish(listen, events):
    """The altimeter pulled out: the window's note says so as the window notices, unasked;
    Upload and Test then open the dialog that says it is disconnected, heard whole."""
    connect(listen)
    mark = listen.transcript.mark()
    control(events, "vanish ttyACM0", "ttyACM0 vanished")
    listen.transcript.wait_heard("the away note", mark, "notification", DISCONNECTED)
    tab_to_upload(listen, away=True)
    dialog_heard(listen, ["Return"], "Altimeter disconnected", DISCONNECTED, "OK push button")
    listen.after(["Return"], "the Upload button again", "Upload push button")
    listen.after(["shift+Tab"], "the New button", "New push button")
    dialog_heard(listen, ["Return"], "Alarm Details", "Altitude text")
    listen.after(["Tab"] * 4, "the Test button", "Test push button")
    dialog_heard(listen, ["Return"], "Altimeter disconnected", DISCONNECTED, "OK push button")
    listen.after(["Return"], "the Test button again", "Test push button")
    listen.after(["Escape"], "the alarm dialog gone", "New push button")


def scenario_hear_full_device(listen, events):
    """A device with 20 alarms and a 21st: the question names the alarm left out."""
    connect(listen)
    listen.after(["Tab"] * 4, "the New button", "New push button")
    dialog_heard(listen, ["Return"], "Alarm Details", "Altitude text")
    listen.after(["ctrl+a", "type:300", "Tab"], "the duration field", "Duration text")
    listen.after(["Tab"] * 5, "the Save button", "Save push button")
    listen.after(["Return"], "the New button again", "New push button")
    # The new alarm is selected: Edit and Delete take the focus on the way.
    listen.after(["Tab"], "the Edit button", "Edit push button")
    listen.after(["Tab"], "the Delete button", "Delete push button")
    listen.after(["Tab"], "the Upload button", "Upload push button")
    dialog_heard(listen, ["Return"], "Upload the first 20 alarms?",
                 "The altimeter has room for 20 alarms. This one will not be written: 300 m.",
                 "Cancel push button")
    listen.after(["Escape"], "the question gone", "Upload push button")


def scenario_hear_undo(listen, events):
    """Delete, then Ctrl+Z and Ctrl+Y: the note of each is said though it takes no focus."""
    connect(listen)
    listen.after(["Down"], "the second row", "1000")
    # Space selects the row unheard; Tab then leaves the table.
    listen.after(["space", "Tab"], "the metric switch", "Metric Units: check box")
    listen.after(["Tab"] * 5, "the Delete button", "Delete push button")
    # The focus goes on to Upload as Delete is disabled with the selection gone.
    listen.after(["Return"], "the focus on after Delete", "Upload push button")
    listen.after(["ctrl+z"], "the note of the undo", "notification",
                 "Undone: delete the alarm at 1000 m.")
    listen.after(["ctrl+y"], "the note of the redo", "notification",
                 "Redone: delete the alarm at 1000 m.")


# The alarm dialog as it reads in the window's language: its title, the altitude field's label
# and unit (metres, as the device's switch says), and the home screen's words on the way.
WORDS = {
    "en": {"title": "Alarm Details", "label": "Altitude", "unit": "meters", "table": "Alarms",
           "new": "New", "edit": "Edit"},
    "de": {"title": "Alarmdetails", "label": "H\u00f6he", "unit": "Meter", "table": "Alarme",
           "new": "Neu", "edit": "\u00c4ndern"},
}


def alarm_dialog_heard(listen, keys, words):
    """The alarm dialog that `keys` open is heard first by its title, then the focused field by
    its label and unit: nothing comes before the title (the field's selection said first, "0
    selected", once stood for all of it). The field's value, heard with it, is a row of
    hear_dialogs."""
    return listen.after(keys, "the alarm dialog", re.compile("^" + re.escape(words["title"]) + " "),
                        words["label"], words["unit"])


def closed_back_to(listen, button):
    """Escape closes the dialog and the focus is back on `button`, with nothing said on the way
    (the screen stack was said as "layered pane", a field's "Text unselected" may come first)."""
    said = listen.after(["Escape"], "back on " + button, button + " push button")
    check("layered pane" not in said, "Escape: heard %r" % said)


def hear_new_and_edit(language):
    words = WORDS[language]

    def scenario(listen, events):
        """New and Edit open the alarm dialog, heard by its title, then the altitude's label as
        it opens; Escape goes straight back to the button."""
        listen.after(["Tab"], "the Connect button", "push button")
        listen.after(["Return"], "the home screen's table", words["table"])
        listen.after(["Tab"] * 4, "the New button", words["new"])
        alarm_dialog_heard(listen, ["Return"], words)
        closed_back_to(listen, words["new"])
        # The second alarm selected, Edit opens it.
        listen.after(["shift+Tab"] * 4, "the table", words["table"])
        listen.after(["Down", "space"], "the second row", "1000")
        listen.after(["Tab"] * 5, "the Edit button", words["edit"])
        alarm_dialog_heard(listen, ["Return"], words)
        closed_back_to(listen, words["edit"])
    scenario.__doc__ = scenario.__doc__
    return scenario


SCENARIOS = {
    "hear-controls": listening(scenario_hear_controls),
    "hear-upload": listening(scenario_hear_upload),
    "hear-refused": listening(scenario_hear_refused),
    "hear-vanish": listening(scenario_hear_vanish),
    "hear-full-device": listening(scenario_hear_full_device),
    "hear-undo": listening(scenario_hear_undo),
    "hear-alarm": listening(hear_new_and_edit("en")),
    "hear-alarm-de": listening(hear_new_and_edit("de")),
}
