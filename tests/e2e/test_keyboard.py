"""The whole program with the keyboard alone: a person knocks the frame open
with Space, types two names, tabs to CALCULATE!!! and presses Space, tabs
through every control, opens the story from the heart and answers it, and
reaches the Logic, About and Help windows through the menus. The
accessibility tree tells where the focus is and what the window shows."""

import sys
import time

import accessible_tree as tree
import desktop

# What a screen reader reads of the ornamented captions: their words.
LOGIC_TITLE = "Rar Izara Vozudor"
STORY_TITLE = "Your Zaroro ZareVuvur"

# The keyboard's round through the main window once MORE>> has shown
# everything, starting at the first name box. The arrow that blinks beside
# the heart is never in it.
TAB_ROUND = [
    ("text", "Person #1"),
    ("text", "Person #2"),
    ("push button", "CALCULATE!!!"),
    ("push button", "Heart: the summer love story"),
    ("combo box", "ENGLISH"),
    ("text", "LOVE in the chosen language"),
]
ARROW = "Arrow: the summer love story"

# The story's questions and the answers typed: the user is Losalo, the crush
# Ro; the treatment calculates the crush first.
STORY_ANSWERS = [
    ("Enter your sweet name", "Losalo"),
    ("Enter the name of a person, you have a 'Crush' on.", "Ro"),
    ("Enter an adjective that best describes the looks of this person.", "lovely"),
    ("Is this person a 'he' or a 'she'?", "he"),
    ("Enter the name of your best friend.", "Sam"),
    ("Enter an adjective that best describes your looks.Needn't be Honest,buddy.:)", "cool"),
    ("Enter the place you love the most.", "Goa"),
]


def focus_of(app):
    node = tree.focused(app)
    return (node.getRoleName(), node.name) if node is not None else None


def wait_for_percentage(window, digits):
    desktop.wait_for(lambda: tree.shown_percentage(window) == digits, 10,
                     what=f"{digits}% on show")


def knock(app):
    """The left half of the closed frame has the focus; Space knocks on it,
    the frame slides open and the first name box takes the focus."""
    tree.wait_for_focus(app, "push button", "Left half of the frame: knock to open")
    desktop.key("space")
    tree.wait_for_focus(app, "text", "Person #1")
    print("Space on the left half opened the frame")


def calculate(app, window, listener):
    first = tree.wait_for_focus(app, "text", "Person #1")
    desktop.type_text("Kamiv")
    desktop.key("Tab")
    second = tree.wait_for_focus(app, "text", "Person #2")
    desktop.type_text("India")
    assert (tree.text_of(first), tree.text_of(second)) == ("Kamiv", "India")

    # Leaving the second name box calculates.
    desktop.key("Tab")
    tree.wait_for_focus(app, "push button", "CALCULATE!!!")
    wait_for_percentage(window, "69")
    listener.pump(0.5)

    # So does Space on the button: the result is announced once more.
    said = "Love percentage 69%. Your mood: smiling face."
    mark = len(listener.heard)
    desktop.key("space")
    listener.wait_until(lambda: listener.since(mark, "accessible-name", "notification"),
                        10, what="the result announced after Space")
    listener.pump(0.5)
    assert listener.since(mark, "accessible-name", "notification") == \
        [("accessible-name", "notification", said)], listener.since(mark)
    assert tree.shown_percentage(window) == "69"
    assert tree.shown_faces(window) == ["Smiling face"], tree.shown_faces(window)
    print("typed, tabbed and pressed Space: 69%")


def tab_round(app, window):
    desktop.key("Tab")
    tree.wait_for_focus(app, "push button", "MORE>>")
    desktop.key("space")
    desktop.wait_for(lambda: tree.is_showing(
        desktop.find_one(window, role="combo box", name="ENGLISH")), 10,
        what="the languages frame")

    # Tab round until the focus comes back where it started.
    start = desktop.wait_for(lambda: focus_of(app), 5, what="a control with the focus")
    seen = [start]
    for _ in range(12):
        before = focus_of(app)
        desktop.key("Tab")
        now = desktop.wait_for(lambda: (focus_of(app) != before and focus_of(app)) or None,
                               5, what=f"Tab to leave {before}")
        if now == start:
            break
        seen.append(now)
    assert ("text", "Person #1") in seen, seen
    # The arrow, which comes and goes, takes no focus whether it shows or not.
    arrow = desktop.find_one(window, name=ARROW)
    assert tree.pyatspi.STATE_FOCUSABLE not in tree.states(arrow), tree.states(arrow)
    first = seen.index(("text", "Person #1"))
    assert seen[first:] + seen[:first] == TAB_ROUND, seen
    # Tab passed through the second name box again and calculated again.
    wait_for_percentage(window, "69")

    # The language list answers the arrow keys.
    while focus_of(app) != ("combo box", "ENGLISH"):
        desktop.key("Tab")
        desktop.wait_for(lambda: focus_of(app) is not None, 5, what="the focus")
    desktop.key("Down")
    tree.wait_for_focus(app, "combo box", "HINDI")
    word = desktop.find_one(window, role="text", name="LOVE in the chosen language")
    desktop.wait_for(lambda: tree.text_of(word) == "PYAR", 5, what="the Hindi word")
    print("Tab round:", [name for _, name in TAB_ROUND])


def heart_tells_the_story(app, window):
    while focus_of(app) != ("push button", "Heart: the summer love story"):
        desktop.key("Tab")
        desktop.wait_for(lambda: focus_of(app) is not None, 5, what="the focus")
    desktop.key("space")
    tree.wait_for_focus(app, "push button", "OK")
    desktop.find_one(app, role="label", name="Simply follow the instructions to make your "
                                               "wishes of summer love come true")
    desktop.key("Return")
    for prompt, answer in STORY_ANSWERS:
        field = tree.wait_for_focus(app, "text", prompt)
        assert not tree.unnamed(tree.window_of(field)), tree.unnamed(tree.window_of(field))
        desktop.type_text(answer)
        desktop.key("Return")

    story = tree.window_named(app, STORY_TITLE)
    desktop.find_one(story, role="label", name="Starring: Ro and Losalo")
    assert not tree.unnamed(story), tree.unnamed(story)
    nothing_runs_behind(app, window, story)
    tree.wait_for_focus(app, "push button", "Suggested Treatment: Click Here")
    desktop.key("space")
    desktop.wait_for(lambda: not tree.is_showing(story), 10, what="the story to close")
    wait_for_percentage(window, "13")
    first = desktop.find_one(window, role="text", name="Person #1")
    assert tree.text_of(first) == "Ro", tree.text_of(first)
    print("story told from the heart; its treatment: 13%")


def nothing_runs_behind(app, window, story):
    """With the story window open, a screen reader still finds the main
    window's buttons, menus and menu commands; pressed, none of them runs, and
    no menu stays open."""
    second = desktop.find_one(window, role="text", name="Person #2")
    tree.set_text(second, "")  # CALCULATE!!! would show the rejection
    for role, name in [("push button", "CALCULATE!!!"),
                       ("push button", "Heart: the summer love story"),
                       ("menu item", "Zaroro ZareVuvur"),
                       ("menu item", "Logic"),
                       ("menu item", "Help")]:
        # The Help menu's title and its first command share a name.
        found = [node for node in desktop.find(window, role=role, name=name)
                 if "Press" in tree.action_names(node)]
        assert len(found) == 1, (role, name, found)
        tree.press(found[0])
    options = desktop.find_one(window, role="menu item", name="Options")
    options.queryAction().doAction(tree.action_names(options).index("ShowMenu"))
    time.sleep(0.5)
    assert not popup_showing(app, "Love Quote"), "the Options menu opened"
    showing = [w.name for w in tree.windows(app) if w is not None and tree.is_showing(w)]
    assert showing == ["The Amberdoor", STORY_TITLE], showing
    assert tree.window_of(tree.focused(app)).name == STORY_TITLE
    print("behind the story window nothing ran")


def popup_showing(app, item):
    """The item on show in an opened menu. The menu bar's own entries do not
    count: its "Help" shows all the time."""
    return [node for node in desktop.find(app, role="menu item", name=item)
            if tree.is_showing(node) and node.parent.getRoleName() == "popup menu"]


def menus(app, window, main_id):
    desktop.focus(main_id)
    desktop.key("alt+l")
    logic = tree.window_named(app, LOGIC_TITLE)
    tree.wait_for_focus(app, "push button", "DONE")
    desktop.find_one(logic, role="panel", name="NOTE")
    assert not tree.unnamed(logic), tree.unnamed(logic)
    desktop.key("space")
    desktop.wait_for(lambda: not tree.is_showing(logic), 10, what="the Logic window to close")
    wait_for_percentage(window, "69")  # DONE ran Kamiv and India
    print("Alt+L: Logic window, DONE had the focus")

    desktop.focus(main_id)
    desktop.key_until("alt+h", lambda: popup_showing(app, "About Amberdoor"), what="the Help menu")
    desktop.key("a")
    about = tree.window_named(app, "About: Amberdoor.")
    tree.wait_for_focus(app, "push button", "OK")
    desktop.find_one(about, role="image", name="Sliding heart")
    assert [line.name for line in desktop.find(about, role="separator")] == [""]
    assert not tree.unnamed(about), tree.unnamed(about)
    assert tree.window_of(tree.focused(app)).name == "About: Amberdoor."
    desktop.key("space")
    desktop.wait_for(lambda: not tree.is_showing(about), 10, what="the About window to close")
    print("Alt+H, A: About window, OK had the focus")

    desktop.focus(main_id)
    desktop.key_until("alt+h", lambda: popup_showing(app, "Help"), what="the Help menu")
    desktop.key("h")
    help_box = tree.window_named(app, "HELP")
    desktop.find_one(help_box, role="image", name="Question")
    tree.wait_for_focus(app, "push button", "OK")
    desktop.key("Return")
    desktop.wait_for(lambda: not tree.is_showing(help_box), 10, what="the Help box to close")
    print("Alt+H, H: Help box, OK had the focus")

    desktop.focus(main_id)
    desktop.key_until("alt+o", lambda: popup_showing(app, "Love Quote"), what="the Options menu")
    desktop.key("Escape")
    desktop.wait_for(lambda: not popup_showing(app, "Love Quote"), 5,
                     what="the Options menu to close")
    print("Alt+O: Options menu")


def main(binary):
    listener = tree.Listener()
    program = desktop.Program(binary)
    try:
        main_id = program.window("The Amberdoor")
        app = program.accessible()
        window = tree.main_window(app)
        desktop.focus(main_id)
        knock(app)
        calculate(app, window, listener)
        tab_round(app, window)
        heart_tells_the_story(app, window)
        menus(app, window, main_id)
        assert program.process.poll() is None, "the program ended"
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1])
