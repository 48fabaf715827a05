"""What a blind person hears from Debian's screen reader, Orca, under a window
manager: the result is spoken whichever way the calculation came (leaving
the second name box with Tab or Shift+Tab, Space on or a click of
CALCULATE!!!, the Logic window's DONE, the story's treatment, and after the
box that a too long or rejected input shows), and it is the last thing said,
so that nothing said about the focus cuts it off. The message boxes and the
story are read out too."""

import sys
import tempfile
import time

import accessible_tree as tree
import desktop
from screen_reader import ScreenReader
from test_keyboard import STORY_ANSWERS
from test_window_manager import Screen, start_window_manager



def spoken(percent, face=None):
    """What the program has Orca say about a result."""
    mood = f" Your mood: {face}." if face else ""
    return f"notification Love percentage {percent}%.{mood}"


class Session:
    def __init__(self, app, window, reader):
        self.app = app
        self.window = window
        self.reader = reader
        self.first = desktop.find_one(window, role="text", name="Person #1")
        self.second = desktop.find_one(window, role="text", name="Person #2")
        self.calculate = desktop.find_one(window, role="push button", name="CALCULATE!!!")

    def names(self, first, second):
        """Puts the names in as a screen reader's user may, without moving the
        focus."""
        tree.set_text(self.first, first)
        tree.set_text(self.second, second)
        # The boxes tell their new texts; they are said before the mark.
        self.reader.wait_for_quiet(0.3)

    def heard(self, way, expected):
        """The result is said after the step, and said last."""
        self.reader.wait_to_say(expected)
        said = self.reader.wait_for_quiet()
        assert said[-1] == expected, f"{way}: {expected!r} is not said last: {said}"
        print(f"{way}: {said}")


def wait_for_focus_on(app, role, words):
    """The focus on a control of the role whose name has the words in it:
    the ornaments around a caption may be read or not."""
    def check():
        node = tree.focused(app)
        return node if node is not None and node.getRoleName() == role \
            and words in node.name else None
    return desktop.wait_for(check, 10, what=f"the focus on {role} {words!r}")


def leave_second_box_with_tab(s):
    """Typed into the boxes, Tab from the second box moves to CALCULATE!!!
    and calculates."""
    s.reader.wait_for_quiet(0.3)
    desktop.type_text("Sol")
    desktop.key("Tab")
    tree.wait_for_focus(s.app, "text", "Person #2")
    desktop.type_text("Eve")
    s.reader.wait_for_quiet(0.3)
    s.reader.set_mark()
    desktop.key("Tab")
    tree.wait_for_focus(s.app, "push button", "CALCULATE!!!")
    s.heard("Tab out of Person #2", spoken(47, "sad face"))


def space_on_calculate(s):
    s.names("Kamiv", "India")
    s.reader.set_mark()
    desktop.key("space")
    s.heard("Space on CALCULATE!!!", spoken(69, "smiling face"))


def click_on_calculate(s):
    s.names("Kamiv", "Lea")
    s.reader.set_mark()
    desktop.click(s.calculate)
    s.heard("click on CALCULATE!!!", spoken(76, "grinning face"))


def return_on_calculate(s):
    s.names("Kamiv", "KAMIV")
    s.reader.set_mark()
    desktop.key("Return")
    s.heard("Return on CALCULATE!!!", spoken(99, "laughing face"))


def leave_second_box_with_shift_tab(s):
    desktop.key("shift+Tab")
    tree.wait_for_focus(s.app, "text", "Person #2")
    s.names("Ro", "Losalo")
    s.reader.set_mark()
    desktop.key("shift+Tab")
    tree.wait_for_focus(s.app, "text", "Person #1")
    s.heard("Shift+Tab out of Person #2", spoken(13, "astonished face"))


def done_in_the_logic_window(s):
    desktop.key("alt+l")
    wait_for_focus_on(s.app, "push button", "DONE")
    s.reader.wait_for_quiet(0.3)
    s.reader.set_mark()
    desktop.key("alt+d")
    s.heard("Alt+D on the Logic window's DONE", spoken(69, "smiling face"))


def box_then_result(s, first, second, title, text, expected, way):
    """A box says why; once it is closed, the result is said."""
    s.names(first, second)
    s.reader.set_mark()
    tree.press(s.calculate)
    s.reader.wait_to_say(text)
    tree.wait_for_focus(s.app, "push button", "OK")
    said = s.reader.wait_for_quiet()
    assert said[:3] == [f"alert {title}.", f"{text}.", "OK push button."], said
    print(f"{way}, the box: {said}")
    s.reader.set_mark()
    desktop.key("Return")
    s.heard(f"{way}, OK on the box", expected)


def too_long(s):
    # The face of the last result stays.
    box_then_result(s, "a" * 24, "b" * 23, "Caution", "Too many characters",
                    spoken(0, "smiling face"), "too long")


def rejected(s):
    box_then_result(s, "", "", "Error", "Names cannot be empty nor can they have numbers",
                    spoken(0), "rejected")


def treatment_in_the_story(s):
    s.reader.set_mark()
    tree.press(desktop.find_one(s.window, role="push button",
                                name="Heart: the summer love story"))
    s.reader.wait_to_say("OK push button.")
    desktop.key("Return")
    for prompt, answer in STORY_ANSWERS:
        # Each question is read out as its field takes the focus.
        s.reader.wait_to_say(f"{prompt} text.")
        box = [window for window in tree.windows(s.app)
               if window is not None and window.getRoleName() == "dialog"
               and tree.is_showing(window)][-1]
        tree.set_text(desktop.find_one(box, role="text", name=prompt), answer)
        s.reader.set_mark()
        desktop.key("Return")
    said = s.reader.wait_to_say("Suggested Treatment: Click Here")
    story = [text for text in said if "Starring: Ro and Losalo" in text][0]
    assert story.startswith("Your Zaroro ZareVuvur ") and " dialog " in story, story
    assert "you have been infected by a deadly virus and its called LOVEARIA." in story, story
    s.reader.wait_for_quiet(0.3)
    s.reader.set_mark()
    desktop.key("space")
    s.heard("Space on the story's treatment", spoken(13, "astonished face"))


WAYS = [
    leave_second_box_with_tab,
    space_on_calculate,
    click_on_calculate,
    return_on_calculate,
    leave_second_box_with_shift_tab,
    done_in_the_logic_window,
    too_long,
    rejected,
    treatment_in_the_story,
]


def main(binary):
    started = time.monotonic()
    screen = Screen()
    manager = start_window_manager(screen)
    folder = tempfile.TemporaryDirectory(prefix="amberdoor-orca-")
    reader = ScreenReader(folder.name)
    program = desktop.Program(binary)
    try:
        main_id = program.window("The Amberdoor")
        app = program.accessible()
        window = tree.main_window(app)
        desktop.focus(main_id)
        tree.wait_for_focus(app, "push button", "Left half of the frame: knock to open")
        desktop.key("space")
        tree.wait_for_focus(app, "text", "Person #1")
        session = Session(app, window, reader)
        for way in WAYS:
            way(session)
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


if __name__ == "__main__":
    main(sys.argv[1])
