"""A screen reader beside the program under test: openbox as the window manager, so that the
window is activated as on a desktop; speech-dispatcher with its dummy voice; and Orca, whose
debug log says every utterance on a "SPEECH OUTPUT" line. Those lines are the transcript that
the scenarios check.

Everything lives in the display's runtime folder: the XDG folders the three read, the
speech-dispatcher configuration and Orca's settings, so nothing of the user's own is read or
changed. A companion of uiDriver.Display: started on the display before the program, stopped
after it.
"""

import os
import re
import shutil
import signal
import subprocess

from uiDriver import DEADLINE_SECONDS, Failure, wait_for

# Orca takes longer than the other waits: it reads the whole window after each change, and the
# program under test answers its questions with the sanitizers on.
HEARING_SECONDS = 30

# One utterance: the text between the quotes, then an optional voice and the voice settings
# (after a blank for a character echoed as typed). A text may run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{[^\n]*\}\n", re.S)
SPEECH_START = "SPEECH OUTPUT: '"

# speech-dispatcher's own file, made private: only the dummy module, which says nothing here,
# and audio through libao to its null driver (see .libao below), so that no sound device is
# needed or used.
SPEECHD_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""

# Read by Orca from its settings folder as it starts. Its debug log is buffered; a transcript
# line left in the buffer while Orca is idle would be waited for in vain. Key echo is off (the
# keys are the driver's, not the program's), echo by character on: a typed character is said
# from the text the field says it took, as the program tells it.
ORCA_CUSTOMIZATIONS = """\
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
from orca import settings
settings.enableEchoByCharacter = True
"""


class Transcript:
    """What Orca has said so far, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self._offset = 0
        self._pending = ""

    def _read(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self._offset)
            self._pending += log.read()
            self._offset = log.tell()
        end = 0
        for said in SPEECH.finditer(self._pending):
            self.lines.append(said.group(1))
            end = said.end()
        # Keep only what may still become an utterance: from its start, if one has begun.
        started = self._pending.find(SPEECH_START, end)
        self._pending = self._pending[started:] if started >= 0 else self._pending[-len(SPEECH_START):]

    def mark(self):
        """The place from which the next check listens."""
        self._read()
        return len(self.lines)

    def since(self, mark):
        self._read()
        return self.lines[mark:]

    def wait_heard(self, what, mark, *phrases, seconds=HEARING_SECONDS):
        """Waits until Orca has said, since `mark`, each of `phrases` (texts or compiled
        patterns) in this order; gives what it said since the mark, as one text with single
        blanks. The utterances are joined, so a phrase may span two of them."""

        def heard():
            said = " ".join(" ".join(self.since(mark)).split())
            at = 0
            for phrase in phrases:
                if isinstance(phrase, str):
                    found = said.find(phrase, at)
                    if found < 0:
                        return None
                    at = found + len(phrase)
                else:
                    found = phrase.search(said, at)
                    if not found:
                        return None
                    at = found.end()
            return said

        try:
            return wait_for("Orca to say " + what, heard, seconds)
        except Failure as failure:
            raise Failure("%s: wanted %r in order, heard %r" % (failure, phrases, self.since(mark))) from None


class ScreenReader:
    """openbox, speech-dispatcher and Orca on a Display; the transcript of the run is kept as
    OUT/SCENARIO-speech.txt, one utterance a line, beside Orca's whole log."""

    def __init__(self, out, scenario):
        self.log_path = os.path.join(out, scenario + "-orca-debug.txt")
        self.transcript_path = os.path.join(out, scenario + "-speech.txt")
        self.transcript = Transcript(self.log_path)
        self.processes = []

    def start(self, display):
        home = os.path.join(display.runtime, "home")
        # Orca and the window manager speak English whatever language the program is given
        # (LANGUAGE=de for a scenario in German): the transcript's own words stay the same.
        environment = dict(os.environ, HOME=home, GSETTINGS_BACKEND="memory", LANGUAGE="en")
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            environment[name] = os.path.join(home, name.lower())
            os.makedirs(environment[name])
        self.logs = os.path.join(display.runtime, "logs")
        os.makedirs(self.logs)
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        self._start_window_manager(display, environment)
        environment["SPEECHD_ADDRESS"] = "unix_socket:" + self._start_speech(home, environment)
        self._start_orca(home, environment)

    def _spawn(self, name, command, environment):
        log = open(os.path.join(self.logs, name + ".log"), "w")
        process = subprocess.Popen(command, env=environment, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        log.close()
        self.processes.append((name, process))
        return process

    def _wait_running(self, what, predicate):
        """Waits for a state of a helper; says why when one of them ended first."""
        def ready():
            for name, process in self.processes:
                if process.poll() is not None:
                    raise Failure("%s ended with status %d: %s" % (name, process.returncode,
                                                                   self._log_tail(name)))
            return predicate()
        try:
            return wait_for(what, ready, HEARING_SECONDS)
        except Failure as failure:
            raise Failure("%s (%s)" % (failure, "; ".join(
                name + ": " + self._log_tail(name) for name, _ in self.processes))) from None

    def _log_tail(self, name):
        with open(os.path.join(self.logs, name + ".log"), errors="replace") as log:
            return " | ".join(log.read().strip().splitlines()[-3:])

    def _start_window_manager(self, display, environment):
        self._spawn("openbox", ["openbox", "--sm-disable"], environment)
        self._wait_running("openbox to manage the screen", window_manager_running)
        display.window_manager = True

    def _start_speech(self, home, environment):
        config = os.path.join(home, "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        with open(os.path.join(home, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        socket = os.path.join(home, "speechd.sock")
        # The dummy module plays a recorded message with play, aplay or paplay when it finds
        # one on the path: its path holds none.
        silent = os.path.join(home, "no-players")
        os.makedirs(silent)
        self._spawn("speech-dispatcher",
                    [shutil.which("speech-dispatcher"), "--run-single", "--timeout", "0",
                     "--config-dir", config, "--log-dir", self.logs,
                     "--communication-method", "unix_socket", "--socket-path", socket],
                    dict(environment, PATH=silent))
        self._wait_running("speech-dispatcher's socket", lambda: os.path.exists(socket))
        return socket

    def _start_orca(self, home, environment):
        settings = os.path.join(home, "orca")
        os.makedirs(settings)
        with open(os.path.join(settings, "orca-customizations.py"), "w") as customizations:
            customizations.write(ORCA_CUSTOMIZATIONS)
        # Orca refuses to start beside another Orca of the same user (and --replace would end
        # the user's own): in a process namespace of its own it sees no other.
        self._spawn("orca", ["unshare", "--pid", "--fork", "--mount-proc",
                             "orca", "--user-prefs", settings, "--enable", "speech",
                             "--disable", "key-echo", "--debug-file", self.log_path], environment)
        self._wait_running("Orca to start speaking", lambda: any(
            line == "Screen reader on." for line in self.transcript.since(0)))

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                    process.wait(DEADLINE_SECONDS)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
                except ProcessLookupError:
                    pass
        self.processes = []
        with open(self.transcript_path, "w") as transcript:
            transcript.writelines(line + "\n" for line in self.transcript.since(0))

    def keys_answered(self, name):
        """How many releases of the key `name` (an X key name: "Return") Orca has answered."""
        if not os.path.exists(self.log_path):
            return 0
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return log.read().count("^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT: '%s'" % name)

    def report(self, stream):
        """Prints what Orca said, for a check that failed."""
        print("What Orca said (%s):" % self.transcript_path, file=stream)
        for line in self.transcript.since(0):
            print("    " + line, file=stream)


def window_manager_running():
    from Xlib import X, display as xdisplay
    server = xdisplay.Display()
    try:
        check = server.intern_atom("_NET_SUPPORTING_WM_CHECK")
        return server.screen().root.get_full_property(check, X.AnyPropertyType) is not None
    finally:
        server.close()
