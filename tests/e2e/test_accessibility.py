"""What a screen reader finds in the program: every control a person can
reach says what it is, the pictures that can be clicked are buttons with a
press action, and after each calculation the percentage and the mood are read
from the tree and announced once, also when the result repeats."""

import os
import sys

import accessible_tree as tree
import desktop

# While the gilded frame is closed, the keyboard reaches its two halves
# alone: role, name, description.
KNOCK = "Knock to open the \"Amberdoor"
REACHABLE_WHILE_CLOSED = [
    ("push button", "Left half of the frame: knock to open", KNOCK),
    ("push button", "Right half of the frame: knock to open", KNOCK),
]

# The controls the keyboard reaches once it has opened, before MORE>>:
# role, name, description ("" for none).
REACHABLE = [
    ("text", "Person #1", ""),
    ("text", "Person #2", ""),
    ("push button", "CALCULATE!!!", "Shows the love percentage of the two names"),
    ("push button", "MORE>>",
     "Shows love in other languages, the counter, the story and the quote"),
    ("push button", "Heart: the summer love story", "Surprise yourself! Click Here."),
]

# And after it. A list box is named by its chosen entry.
REACHABLE_AFTER_MORE = [
    ("combo box", "ENGLISH", "Language of the word for love"),
    ("text", "LOVE in the chosen language", ""),
]

MOODS = ["Astonished face", "Sad face", "Smiling face", "Grinning face", "Laughing face"]

# First name, second name, the digits shown, the face shown (None: none) and
# the title and text of the message box the calculation shows first (None:
# none). In order: each row starts from the result of the row before.
CALCULATIONS = [
    ("Kamiv", "India", "69", "Smiling face", None),
    ("Kamiv", "India", "69", "Smiling face", None),  # the same result is read out again
    ("Ro", "Losalo", "13", "Astonished face", None),
    ("Sol", "Eve", "47", "Sad face", None),
    ("Kamiv", "Lea", "76", "Grinning face", None),
    ("Kamiv", "KAMIV", "99", "Laughing face", None),
    # Too long: 0%, and the face of the last result stays.
    ("a" * 24, "b" * 23, "00", "Laughing face", ("Caution", "Too many characters")),
    ("", "", "00", None, ("Error", "Names cannot be empty nor can they have numbers")),
]


def announcement(digits, face):
    percentage = f"Love percentage {int(digits)}%"
    mood = "Your mood" + (f": {face.lower()}" if face else "")
    return percentage, mood


def controls_say_what_they_are(window, expected):
    for role, name, description in expected:
        found = desktop.find(window, role=role, name=name)
        assert len(found) == 1, f"{len(found)} {role} named {name!r}"
        assert found[0].description == description, \
            f"{name!r} is described as {found[0].description!r}"
        assert tree.action_names(found[0]), f"{name!r} offers no action"
        if role == "push button":
            assert "Press" in tree.action_names(found[0]), f"{name!r} cannot be pressed"


def every_reachable_control_is_named(window, expected):
    reachable = sorted((node.getRoleName(), node.name) for node in desktop.find(window)
                       if tree.is_showing(node)
                       and {tree.pyatspi.STATE_FOCUSABLE, tree.pyatspi.STATE_ENABLED}
                       <= tree.states(node)
                       # the list box's own popup list and its entries
                       and node.getRoleName() not in ("list", "list item"))
    wanted = sorted((role, name) for role, name, _ in expected)
    assert reachable == wanted, reachable
    assert not tree.unnamed(window), tree.unnamed(window)


def heading_reads_as_written(window):
    """Drawn in capitals, the heading is read as its text is written."""
    heading = desktop.find_one(window, role="label", name="Love Calculator")
    assert tree.is_showing(heading), "the heading does not show"
    assert not desktop.find(window, role="label", name="LOVE CALCULATOR")


def pictures_say_what_they_show(window):
    faces = [node.name for node in desktop.find(window, role="image") if node.name in MOODS]
    assert faces == MOODS, faces
    assert not tree.shown_faces(window), "a face shows before any calculation"
    frame = tree.mood_frame(window)
    assert frame.getRoleName() == "panel" and frame.name == "Your mood", frame.name
    # The line under the menu bar, and the Help menu's, are unnamed separators.
    assert [line.name for line in desktop.find(window, role="separator")] == ["", ""]


def knocking_opens_the_frame(window):
    """The halves are buttons; pressing one opens the frame and hides both."""
    left = desktop.find_one(window, role="push button",
                            name="Left half of the frame: knock to open")
    tree.press(left)
    desktop.wait_for(lambda: not [node for node in desktop.find(window, role="push button")
                                  if "half of the frame" in node.name
                                  and tree.is_showing(node)],
                     5, what="the frame to open")


def caption_typing_is_not_read_out(window, listener):
    """The title and MORE>> type their captions out again and again; the
    names a screen reader reads stay whole."""
    more = desktop.find_one(window, role="push button", name="MORE>>")
    names = set()
    for _ in range(8):
        listener.pump(0.15)
        names.add((window.name, more.name))
    assert names == {("The Amberdoor", "MORE>>")}, names


def results_are_read_and_announced(app, window, listener):
    first = desktop.find_one(window, role="text", name="Person #1")
    second = desktop.find_one(window, role="text", name="Person #2")
    calculate = desktop.find_one(window, role="push button", name="CALCULATE!!!")
    for name1, name2, digits, face, box in CALCULATIONS:
        case = f"{name1!r} and {name2!r}"
        tree.set_text(first, name1)
        tree.set_text(second, name2)
        mark = len(listener.heard)
        tree.press(calculate)
        if box:
            title, text = box
            alert = tree.window_named(app, title)
            assert alert.getRoleName() == "alert", alert.getRoleName()
            desktop.find_one(alert, role="label", name=text)
            ok = tree.wait_for_focus(app, "push button", "OK")
            assert tree.window_of(ok).name == title, "the focus is outside the box"
            tree.press(ok)

        percentage, mood = announcement(digits, face)
        listener.wait_until(
            lambda: ("accessible-description", "panel", percentage)
            in listener.since(mark), 10, what=f"{percentage!r} announced for {case}")
        listener.pump(0.5)  # anything said twice arrives meanwhile
        assert listener.since(mark, "accessible-description", "panel") == \
            [("accessible-description", "panel", percentage)], (case, listener.since(mark))
        assert listener.since(mark, "accessible-name", "panel") == \
            [("accessible-name", "panel", mood)], (case, listener.since(mark))
        # The digits and the sign read as one text (the digits' own labels,
        # out of the tree, still tell their changes); the button that
        # calculates keeps its own description, read as it takes the focus.
        assert [text for _, _, text in listener.since(mark, "accessible-name", "label")
                if "%" in text] == [f"{digits}%"], (case, listener.since(mark))
        assert listener.since(mark, "accessible-description", "push button") == [], \
            (case, listener.since(mark))

        assert tree.shown_percentage(window) == digits, (case, tree.shown_percentage(window))
        assert tree.shown_faces(window) == ([face] if face else []), \
            (case, tree.shown_faces(window))
        frame = tree.mood_frame(window)
        assert (frame.name, frame.description) == (mood, percentage), \
            (case, frame.name, frame.description)
        assert calculate.description == "Shows the love percentage of the two names", \
            calculate.description
        print(f"{case}: {percentage}, {mood}")


def more_shows_named_controls(window):
    more = desktop.find_one(window, role="push button", name="MORE>>")
    tree.press(more)
    desktop.wait_for(lambda: tree.is_showing(
        desktop.find_one(window, role="combo box", name="ENGLISH")), 10,
        what="the languages frame")
    assert tree.pyatspi.STATE_ENABLED not in tree.states(more), "MORE>> still enabled"
    expected = [c for c in REACHABLE if c[1] != "MORE>>"] + REACHABLE_AFTER_MORE
    controls_say_what_they_are(window, REACHABLE_AFTER_MORE)
    every_reachable_control_is_named(window, expected)
    word = desktop.find_one(window, role="text", name="LOVE in the chosen language")
    assert tree.text_of(word) == "LOVE", tree.text_of(word)


def heart_button_opens_the_story(app, window):
    tree.press(desktop.find_one(window, role="push button", name="Heart: the summer love story"))
    tree.window_named(app, "Amberdoor.")
    desktop.find_one(app, role="label", name="Simply follow the instructions to make your "
                                               "wishes of summer love come true")
    tree.press(tree.wait_for_focus(app, "push button", "OK"))
    # The answer field is named after its question.
    tree.wait_for_focus(app, "text", "Enter your sweet name")
    cancel = [node for node in desktop.find(app, role="push button", name="Cancel")
              if tree.is_showing(node)]
    assert len(cancel) == 1, cancel
    tree.press(cancel[0])
    desktop.find_one(app, role="label", name="Zaroro ZareVuvur Interruped!!!")
    tree.press(tree.wait_for_focus(app, "push button", "Retry"))
    # Retry starts over; this time the story is left at once.
    tree.press(tree.wait_for_focus(app, "push button", "OK"))
    tree.wait_for_focus(app, "text", "Enter your sweet name")
    tree.press(desktop.wait_for(lambda: [node for node in desktop.find(
        app, role="push button", name="Cancel") if tree.is_showing(node)], 10,
        what="the Cancel button")[0])
    desktop.find_one(app, role="label", name="Zaroro ZareVuvur Interruped!!!")
    tree.press(desktop.wait_for(lambda: [node for node in desktop.find(
        app, role="push button", name="Cancel") if tree.is_showing(node)], 10,
        what="the Cancel button")[0])
    desktop.wait_for(lambda: [w.name for w in tree.windows(app)
                              if w is not None and tree.is_showing(w)] == ["The Amberdoor"],
                     10, what="only the main window left")
    print("the heart is a button that opens the story")


def main(binary, out_dir):
    listener = tree.Listener()
    program = desktop.Program(binary)
    try:
        program.window("The Amberdoor")
        app = program.accessible()
        window = tree.main_window(app)
        assert window.name == "The Amberdoor", window.name

        controls_say_what_they_are(window, REACHABLE_WHILE_CLOSED)
        every_reachable_control_is_named(window, REACHABLE_WHILE_CLOSED)
        knocking_opens_the_frame(window)
        heading_reads_as_written(window)
        controls_say_what_they_are(window, REACHABLE)
        every_reachable_control_is_named(window, REACHABLE)
        pictures_say_what_they_show(window)
        caption_typing_is_not_read_out(window, listener)
        results_are_read_and_announced(app, window, listener)
        more_shows_named_controls(window)
        desktop.screenshot(os.path.join(out_dir, "e2e_accessibility.png"))
        heart_button_opens_the_story(app, window)
        assert program.process.poll() is None, "the program ended"
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
