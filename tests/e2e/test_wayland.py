"""The program as a native Wayland client under a headless Weston (its
pixman renderer, since the default one draws nothing there): a person
calculates a pair and opens and closes the About window. Wayland gives a
client no screen coordinates and no way to move the pointer, so everything
goes through the accessibility tree's names, texts and actions."""

import os
import shutil
import subprocess
import sys
import tempfile

import accessible_tree as tree
import desktop
from gi.repository import Atspi, GLib

SOCKET = "wayland-amberdoor"

# libatspi's time-outs for a call into the program: 0.8 s, or 15 s while the
# program is younger than that.
CALL_TIMEOUT_MS = 800
STARTUP_TIMEOUT_MS = 15000


class Weston:
    """A headless Weston of its own, with its socket and log in a runtime
    folder of its own that goes when Weston stops."""

    def __init__(self, weston):
        self.runtime_dir = tempfile.mkdtemp(prefix="amberdoor-wayland-")
        self.log = os.path.join(self.runtime_dir, "weston.log")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
            env.pop(name, None)
        self.process = subprocess.Popen(
            [weston, "--backend=headless-backend.so", "--use-pixman", "--no-config",
             f"--socket={SOCKET}", "--idle-time=0", "--width=1024", "--height=768",
             f"--log={self.log}"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            desktop.wait_for(lambda: self.process.poll() is not None
                             or os.path.exists(os.path.join(self.runtime_dir, SOCKET)),
                             10, what="Weston's socket")
            if self.process.poll() is not None:
                raise AssertionError(f"Weston ended with {self.process.returncode}:\n"
                                     f"{self.read_log()}")
        except BaseException:
            self.stop()
            raise

    def read_log(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except OSError:
            return "(no log)"

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


def loaded_libraries(pid):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        return maps.read()


def calculates_a_pair(app, window):
    first = desktop.find_one(window, role="text", name="Person #1")
    second = desktop.find_one(window, role="text", name="Person #2")
    tree.set_text(first, "Kamiv")
    tree.set_text(second, "India")
    tree.press(desktop.find_one(window, role="push button", name="CALCULATE!!!"))
    desktop.wait_for(lambda: tree.shown_percentage(window) == "69", 10, what="69% on show")
    desktop.wait_for(lambda: tree.shown_faces(window) == ["Smiling face"], 5,
                     what="the smiling face")
    print("Kamiv and India: 69%, smiling face")


def press_to_open_a_modal_window(node):
    """Runs the press action of a control that opens a modal window. The
    action answers only once that window has closed again, so the call's
    time-out is expected, and kept short; whether the window opened is
    checked next."""
    Atspi.set_timeout(CALL_TIMEOUT_MS, -1)
    try:
        tree.press(node)
    except GLib.GError as error:
        if "Did not receive a reply" not in str(error):
            raise
    finally:
        Atspi.set_timeout(CALL_TIMEOUT_MS, STARTUP_TIMEOUT_MS)


def opens_and_closes_about(app, window):
    press_to_open_a_modal_window(
        desktop.find_one(window, role="menu item", name="About Amberdoor"))
    about = tree.window_named(app, "About: Amberdoor.")
    desktop.find_one(about, role="image", name="Sliding heart")
    tree.press(desktop.find_one(about, role="push button", name="OK"))
    desktop.wait_for(lambda: not tree.is_showing(about), 10, what="the About window to close")
    desktop.wait_for(lambda: [w.name for w in tree.windows(app)
                              if w is not None and tree.is_showing(w)] == ["The Amberdoor"],
                     10, what="only the main window left")
    print("About opened and closed")


def showing_buttons(app, name):
    return [node for node in desktop.find(app, role="push button", name=name)
            if tree.is_showing(node)]


def tells_a_story(app, window):
    """The story from its menu: the opening message, seven answers typed
    into input boxes, the story window, and its treatment calculated. A
    headless compositor has no keyboard or pointer at all, so the answers go
    in through the accessibility tree, as a screen reader's would."""
    press_to_open_a_modal_window(
        desktop.find_one(window, role="menu item", name="Zaroro ZareVuvur"))
    desktop.find_one(app, role="label", name="Simply follow the instructions to make your "
                                               "wishes of summer love come true")
    tree.press(desktop.wait_for(lambda: showing_buttons(app, "OK"), 10,
                                what="the opening message's OK")[0])
    # Each answer field is named after its question.
    answers = [
        ("Enter your sweet name", "Kamiv"),
        ("Enter the name of a person, you have a 'Crush' on.", "India"),
        ("Enter an adjective that best describes the looks of this person.", "lovely"),
        ("Is this person a 'he' or a 'she'?", "she"),
        ("Enter the name of your best friend.", "Ravi"),
        ("Enter an adjective that best describes your looks.Needn't be Honest,buddy.:)", "cool"),
        ("Enter the place you love the most.", "Rome"),
    ]
    for question, answer in answers:
        field = desktop.wait_for(lambda: [node for node in desktop.find(app, role="text",
                                                                        name=question)
                                          if tree.is_showing(node)], 10,
                                 what=f"the question {question!r}")[0]
        tree.set_text(field, answer)
        tree.press(desktop.wait_for(lambda: showing_buttons(app, "OK"), 10,
                                    what="the input box's OK")[0])
        desktop.wait_for(lambda: not tree.is_showing(field), 10, what="the box to close")
    story = tree.window_named(app, "Your Zaroro ZareVuvur")
    tree.press(desktop.find_one(story, role="push button",
                                name="Suggested Treatment: Click Here"))
    desktop.wait_for(lambda: [w.name for w in tree.windows(app)
                              if w is not None and tree.is_showing(w)] == ["The Amberdoor"],
                     10, what="only the main window left")
    # The treatment calculates the crush's name with the user's.
    desktop.wait_for(lambda: tree.shown_percentage(window) == "51", 10,
                     what="India and Kamiv's 51% on show")
    print(f"a story of {len(answers)} answers told, its treatment calculated: 51%")


def main(binary, weston_binary):
    weston = Weston(weston_binary)
    program = None
    try:
        program = desktop.Program(binary, extra_env={
            "QT_QPA_PLATFORM": "wayland",
            "WAYLAND_DISPLAY": SOCKET,
            "XDG_RUNTIME_DIR": weston.runtime_dir,
            "DISPLAY": None,
        })
        app = program.accessible()
        window = tree.main_window(app)
        assert window.name == "The Amberdoor", window.name
        assert "libQt6WaylandClient" in loaded_libraries(program.process.pid), \
            "the program is not a Wayland client"

        calculates_a_pair(app, window)
        opens_and_closes_about(app, window)
        tells_a_story(app, window)
        assert program.process.poll() is None, "the program ended"
    except BaseException:
        print(weston.read_log(), file=sys.stderr)
        if program is not None and program.process.poll() is not None:
            print(f"the program ended with {program.process.returncode}", file=sys.stderr)
        raise
    finally:
        if program is not None:
            program.stop()
        weston.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[3])
