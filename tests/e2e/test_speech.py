"""What a blind person hears from Debian's screen reader, Orca, under a window
manager: the result is spoken once whichever way the calculation came
(leaving the second name box with Tab or Shift+Tab, Space on or a click of
CALCULATE!!!, the Logic window's DONE, the story's treatment, and after the
box that a too long or rejected input shows), and it is the last thing said,
so that nothing said about the focus cuts it off. Opening a menu from the
second name box calculates nothing. What appears is said as it appears: the
counter and the quote, each language with its word, the Logic and About
texts. Flat review reads the result as one text. The message boxes and the
story are read out too.

The ways run in two halves, each with a program and an Orca of its own so
that they run side by side: "boxes", the ways from the name boxes, and
"windows", the ways through the other windows and what they say."""

import sys

import accessible_tree as tree
import desktop
from screen_reader import alt_menu, program_heard
from test_keyboard import STORY_ANSWERS, popup_showing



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
        results = [text for text in said if "Love percentage" in text]
        assert results == [expected], f"{way}: the result is not said once: {said}"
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


def menus_from_the_second_box(s):
    """With the second name box empty, a menu opened from it and closed
    without a command calculates nothing (no Error box), and the focus is
    back in the box: from the keyboard (Escape twice, as the menu bar keeps
    the focus after the first) and from the mouse (Escape once)."""
    desktop.key("shift+Tab")
    tree.wait_for_focus(s.app, "text", "Person #2")
    s.names("Kamiv", "")
    options = [node for node in desktop.find(s.window, role="menu item", name="Options")
               if node.parent.getRoleName() == "menu bar"][0]
    for way, item, opens in [
            ("Alt+H", "About Amberdoor", lambda item: alt_menu(
                "h", lambda: popup_showing(s.app, item), item)),
            ("Alt+O", "Love Quote", lambda item: alt_menu(
                "o", lambda: popup_showing(s.app, item), item)),
            ("a click on Options", "Love Quote", lambda item: desktop.click(options))]:
        s.reader.set_mark()
        opens(item)
        desktop.wait_for(lambda: popup_showing(s.app, item), 5, what=item)
        s.reader.wait_for_quiet(0.3)
        desktop.key("Escape")
        if way.startswith("Alt"):
            s.reader.wait_for_quiet(0.3)
            desktop.key("Escape")
        tree.wait_for_focus(s.app, "text", "Person #2")
        said = s.reader.wait_for_quiet()
        assert not [text for text in said if "Error" in text or "Love percentage" in text], \
            f"{way} calculated: {said}"
        print(f"{way} from Person #2, Escape: {said}")


def leave_second_box_with_shift_tab(s):
    tree.wait_for_focus(s.app, "text", "Person #2")
    s.names("Ro", "Losalo")
    s.reader.set_mark()
    desktop.key("shift+Tab")
    tree.wait_for_focus(s.app, "text", "Person #1")
    s.heard("Shift+Tab out of Person #2", spoken(13, "astonished face"))


def done_in_the_logic_window(s):
    s.reader.set_mark()
    desktop.key("alt+l")
    wait_for_focus_on(s.app, "push button", "DONE")
    # The explanation is read as the window opens, once, before its button.
    said = s.reader.wait_to_say("DONE push button.")
    opened = [text for text in said if "KamivLovesIndia" in text]
    assert len(opened) == 1 and opened[0].startswith("Rar Izara Vozudor dialog Hello, Hope"), said
    assert "Hence- Love Percentage is 99" in opened[0], opened
    print(f"Alt+L: {said}")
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


def flat_review_reads_the_result(s):
    """Flat review, line by line down from the focus (in Person #1), reaches
    the digits and reads them with their sign as one text."""
    s.reader.set_mark()
    for _ in range(4):
        desktop.key("KP_Prior")  # the next line
        said = s.reader.wait_for_quiet(0.3)
        if [text for text in said if "13" in text]:
            break
    assert [text for text in said if "13%" in text], said
    assert not [text for text in said if "1 3" in text], said
    print(f"flat review, line by line: {said}")


def counter_and_quote_appear(s):
    """Options > Counter shows the counter and the quote, and they are said
    as they read."""
    counter = desktop.find_one(s.window, role="label", description="Number of times opened")
    quote = desktop.find_one(s.window, role="panel", name="LOVE Quote")
    lines = [quote.getChildAtIndex(index).name for index in range(2)]
    expected = f"notification Amberdoor has been opened {counter.name} time(s). " \
        + " ".join(lines)
    s.reader.set_mark()
    # The menu must be open before C is pressed: Orca echoes Alt before
    # a slow machine has opened it.
    alt_menu("o", lambda: popup_showing(s.app, "Counter"), "the Options menu")
    desktop.key("c")
    said = s.reader.wait_to_say(expected)
    said = s.reader.wait_for_quiet()
    assert [text for text in said if "has been opened" in text] == [expected], said
    print(f"Alt+O, C: {said}")


def languages_by_key(s):
    """Each language picked by key on the closed list is said with its word."""
    for _ in range(8):
        if tree.focused(s.app) is not None \
                and tree.focused(s.app).getRoleName() == "combo box":
            break
        desktop.key("Tab")
        s.reader.wait_for_quiet(0.3)
    s.reader.wait_for_quiet(0.3)
    for key, expected in [("Down", "notification HINDI: PYAR."),
                          ("Down", "notification SWEDISH: K\u00c4RLEK."),
                          ("Up", "notification HINDI: PYAR."),
                          ("Home", "notification ENGLISH: LOVE.")]:
        s.reader.set_mark()
        desktop.key(key)
        s.reader.wait_to_say(expected)
        said = s.reader.wait_for_quiet(0.3)
        assert said.count(expected) == 1, f"{key}: {said}"
        print(f"{key} on the list: {said}")


def about_texts(s):
    alt_menu("h", lambda: popup_showing(s.app, "About Amberdoor"), "the Help menu")
    s.reader.set_mark()
    desktop.key("a")
    said = s.reader.wait_to_say("OK push button.")
    opened = [text for text in said if "Made with love" in text]
    assert len(opened) == 1 and opened[0].startswith(
        "About: Amberdoor. dialog Amberdoor Made with love, for everyone in love."), said
    assert "Say hello: amberdoor@example.org HomePage: www.example.org/amberdoor" \
        in opened[0], opened
    print(f"Alt+H, A: {said}")
    desktop.key("space")
    tree.wait_for_focus(s.app, "combo box", "ENGLISH")


HALVES = {
    "boxes": [
        leave_second_box_with_tab,
        space_on_calculate,
        click_on_calculate,
        return_on_calculate,
        menus_from_the_second_box,
        leave_second_box_with_shift_tab,
    ],
    "windows": [
        done_in_the_logic_window,
        too_long,
        rejected,
        treatment_in_the_story,
        flat_review_reads_the_result,
        counter_and_quote_appear,
        languages_by_key,
        about_texts,
    ],
}


def main(binary, half):
    with program_heard(binary) as (program, app, reader):
        window = tree.main_window(app)
        session = Session(app, window, reader)
        for way in HALVES[half]:
            way(session)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[3])
