"""Orca, the screen reader of Debian's desktops, run beside the program on the
check's own session bus with no speech server: what it would say goes to a
log, one line per utterance, and the checks read it back."""

import contextlib
import os
import re
import subprocess
import tempfile
import time

import accessible_tree as tree
import desktop
from test_window_manager import Screen, start_window_manager

# Orca's own start-up script, run as it is except for two things: it does
# not look for other Orca processes of the same user (that search sees every
# Orca on the machine, inside other sessions too, and would make Orca give
# up), and it does not rename its process to "orca" (so that it is not in
# the way of such a search elsewhere).
LAUNCH = r"""
import sys
path = "/usr/bin/orca"
script = {"__name__": "orca_in_a_check", "__file__": path}
with open(path, encoding="utf-8") as source:
    exec(compile(source.read(), path, "exec"), script)
script["otherOrcas"] = lambda: []
script["setProcessName"] = lambda name: False
sys.argv = [path] + sys.argv[1:]
sys.exit(script["main"]())
"""

# Orca reads these from its preferences folder at start: a speech server
# that does not exist, and none to fall back to, so that no sound is made
# and every utterance is still written to Orca's "speech" log, which goes
# to a file of its own, line by line.
CUSTOMIZATIONS = """\
import logging
import orca.settings
orca.settings.speechServerFactory = "no_speech_server_in_a_check"
orca.settings.speechFactoryModules = []
handler = logging.FileHandler({log!r}, encoding="utf-8")
logging.getLogger("speech").addHandler(handler)
logging.getLogger("speech").setLevel(logging.INFO)
"""

# "SPEECH OUTPUT: 'text'", and for keys echoed a voice after it.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: \{.*\})?$")


class ScreenReader:
    """Orca, started with its preferences, its debug log and its speech log
    in the given folder. Utterances are counted from a mark, so that each
    step of a check reads what was said since it began."""

    def __init__(self, folder):
        if os.environ.get("GSETTINGS_BACKEND") != "memory":
            # Orca turns the desktop's accessibility on, and the bus that
            # carries it writes that to the user's desktop settings.
            raise RuntimeError("run with GSETTINGS_BACKEND=memory in the environment of the "
                               "session bus, so that the user's desktop settings stay as they are")
        prefs = os.path.join(folder, "orca")
        os.makedirs(prefs)
        self.speech_log = os.path.join(folder, "speech.log")
        self.debug_log = os.path.join(folder, "orca-debug.log")
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as out:
            out.write(CUSTOMIZATIONS.format(log=self.speech_log))
        env = dict(os.environ, XDG_DATA_HOME=folder, XDG_CONFIG_HOME=folder,
                   XDG_CACHE_HOME=folder)
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", LAUNCH, "--debug-file", self.debug_log, "-u", prefs],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.mark = 0
        desktop.wait_for(lambda: "Screen reader on." in self.said(), 30,
                         what="Orca to start")

    def said(self):
        """Everything said so far, one utterance after the other."""
        try:
            with open(self.speech_log, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [match.group(1) for match in map(UTTERANCE.match, lines) if match]

    def set_mark(self):
        self.mark = len(self.said())

    def since_mark(self):
        return self.said()[self.mark:]

    def wait_to_say(self, wanted, timeout=15):
        """Waits until an utterance since the mark contains the text; returns
        what was said since the mark."""
        try:
            return desktop.wait_for(
                lambda: [text for text in self.since_mark() if wanted in text]
                and self.since_mark(), timeout, what=f"Orca to say {wanted!r}")
        except AssertionError:
            raise AssertionError(f"Orca did not say {wanted!r}; it said {self.since_mark()}") \
                from None

    def wait_for_quiet(self, seconds=0.6, timeout=10):
        """Waits until nothing more has been said for the given time."""
        deadline = time.monotonic() + timeout
        count, since = len(self.said()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.said())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= seconds:
                return self.since_mark()
        raise AssertionError(f"Orca kept talking: {self.since_mark()[-5:]}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def alt_menu(letter, is_open, what):
    """Opens a menu by Alt and its letter as a person does: Alt held down,
    then the letter. With a screen reader listening, Qt hands it each key and
    takes the key back only when it has answered; an Alt that comes back
    after the letter has opened the menu shuts the menu again as it is let
    go. So Alt goes down first and the letter follows once Alt is through;
    a menu that did not open is closed and asked for again."""
    for attempt in range(3):
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        time.sleep(0.3)
        desktop.key(letter)
        subprocess.run(["xdotool", "keyup", "alt"], check=True)
        try:
            return desktop.wait_for(is_open, 10, what=what)
        except AssertionError:
            if attempt == 2:
                raise
            desktop.key("Escape")


@contextlib.contextmanager
def program_heard(binary):
    """The program on a screen of its own under a window manager, with Orca
    listening: yields the program, its accessible application and Orca once
    the frame has been knocked open and the focus is in Person #1. The
    program must still run at the end; on a failure the end of Orca's debug
    log is printed."""
    started = time.monotonic()
    screen = Screen()
    manager = start_window_manager(screen)
    folder = tempfile.TemporaryDirectory(prefix="amberdoor-orca-")
    reader = ScreenReader(folder.name)
    program = desktop.Program(binary)
    try:
        main_id = program.window("The Amberdoor")
        app = program.accessible()
        desktop.focus(main_id)
        tree.wait_for_focus(app, "push button", "Left half of the frame: knock to open")
        desktop.key("space")
        tree.wait_for_focus(app, "text", "Person #1")
        yield program, app, reader
        assert program.process.poll() is None, "the program ended"
    except Exception:
        reader.stop()
        with open(reader.debug_log, encoding="utf-8", errors="replace") as log:
            print("Orca's debug log ends with:", *log.readlines()[-40:], sep="", flush=True)
        raise
    finally:
        program.stop()
        reader.stop()
        manager.terminate()
        manager.wait()
        screen.close()
        folder.cleanup()
    print(f"done in {time.monotonic() - started:.1f} s")
