"""What a blind person hears from Orca, under a window manager, on asking the
Options menu for the counter or the quote once MORE>> has already brought
them into view: the window does not change, and the counter line or the
quote is said again, once, each time it is asked for."""

import sys

import accessible_tree as tree
import desktop
from screen_reader import alt_menu, program_heard
from test_keyboard import popup_showing


def lower_frames_open(app, window, reader):
    """MORE>> brings the counter and the quote into view; what that says
    is done with before the menus are tried."""
    more = desktop.find_one(window, role="push button", name="MORE>>")
    tree.press(more)
    desktop.wait_for(lambda: tree.pyatspi.STATE_ENABLED not in tree.states(more), 10,
                     what="MORE>> to be pressed")
    reader.wait_to_say("has been opened")
    reader.wait_for_quiet()
    counter = desktop.find_one(window, role="label", description="Number of times opened")
    quote = desktop.find_one(window, role="panel", name="LOVE Quote")
    lines = [quote.getChildAtIndex(index).name for index in range(2)]
    return (f"notification Amberdoor has been opened {counter.name} time(s).",
            "notification " + " ".join(lines))


def asks_the_menu(app, reader, item, key, expected):
    reader.set_mark()
    alt_menu("o", lambda: popup_showing(app, item), "the Options menu")
    desktop.key(key)
    reader.wait_to_say(expected)
    said = reader.wait_for_quiet()
    heard = [text for text in said if text.startswith(expected)]
    assert len(heard) == 1, f"Options > {item}: {expected!r} not said once: {said}"
    # Said last: nothing said about the focus coming back cuts it off.
    assert said[-1].startswith(expected), f"Options > {item}: not said last: {said}"
    print(f"Options > {item}: {said}")


def main(binary):
    with program_heard(binary) as (program, app, reader):
        window = tree.main_window(app)
        counter_line, quote = lower_frames_open(app, window, reader)
        height = window.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS).height
        for item, key, expected in [("Counter", "c", counter_line),
                                    ("Love Quote", "q", quote),
                                    ("Counter", "c", counter_line)]:
            asks_the_menu(app, reader, item, key, expected)
        tree.wait_for_focus(app, "text", "Person #1")
        assert window.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS).height \
            == height, "the window changed its height"


if __name__ == "__main__":
    main(sys.argv[1])
