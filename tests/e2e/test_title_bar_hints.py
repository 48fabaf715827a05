"""What each window asks of the X window manager, and what the window
manager (openbox) then allows: the main window a minimise and a close box,
About, Logic and the story window a close box only; none can be maximised
or resized, their smallest and largest sizes being their size. Read from
the windows' _MOTIF_WM_HINTS, WM_NORMAL_HINTS and _NET_WM_ALLOWED_ACTIONS,
as a window manager and a pager read them.

And which windows a taskbar shows: the main window and the Logic window,
windows of their own (no WM_TRANSIENT_FOR), with no state that keeps them
off it; not the About window, from the menu or alone at the end, nor the
story window (_NET_WM_STATE_SKIP_TASKBAR). The side windows stay modal."""

import sys

import accessible_tree as tree
import desktop
from test_wayland import press_to_open_a_modal_window, showing_buttons
from test_window_manager import Screen, start_window_manager

# The windows' titles on the X server, and the plain words that the
# accessibility tree names them by.
LOGIC_TITLE = "." * 41 + "Rar Izara Vozudor" + "." * 41
LOGIC_NAME = "Rar Izara Vozudor"
STORY_TITLE = "Your Zaroro ZareVuvur !!!!!!!!!!!!!!!"
STORY_NAME = "Your Zaroro ZareVuvur"

# Motif: hints given for functions and decorations (3); the functions resize
# (2), minimise (8), maximise (16) and close (32); the decorations minimise
# (32) and maximise button (64). Qt asks for moving and resizing, a border,
# resize handles, a title and a window menu whatever the window: the fixed
# size is what keeps a window from being resized.
FUNCTIONS = {"minimise": 8, "maximise": 16, "close": 32}
DECORATIONS = {"minimise": 32, "maximise": 64}
CLOSE_ONLY = {"close"}
MINIMISE_AND_CLOSE = {"minimise", "close"}
# WM_NORMAL_HINTS: the flags for a smallest (16) and a largest size (32).
MIN_SIZE, MAX_SIZE = 16, 32


def offered(bits, names):
    return {name for name, bit in names.items() if bits & bit}


def check_hints(screen, program, title, buttons):
    window_id = program.window(title)
    flags, functions, decorations = screen.property(window_id, "_MOTIF_WM_HINTS")[:3]
    assert flags == 3, f"{title!r}: Motif flags {flags}"
    assert offered(functions, FUNCTIONS) == buttons, f"{title!r}: Motif functions {functions}"
    assert offered(decorations, DECORATIONS) == buttons - {"close"}, \
        f"{title!r}: Motif decorations {decorations}"
    normal = screen.property(window_id, "WM_NORMAL_HINTS")
    assert normal is not None, f"{title!r}: no WM_NORMAL_HINTS"
    flags, smallest, largest = normal[0], normal[5:7], normal[7:9]
    assert flags & MIN_SIZE and flags & MAX_SIZE, f"{title!r}: WM_NORMAL_HINTS flags {flags}"
    geometry = screen.x.create_resource_object("window", window_id).get_geometry()
    size = [geometry.width, geometry.height]
    assert smallest == largest == size, \
        f"{title!r}: smallest {smallest}, largest {largest}, size {size}"
    # What the window manager concluded: moving and closing, no resizing,
    # no maximising. (openbox offers minimising and full screen to every
    # window whatever the hints ask.)
    allowed = {screen.x.get_atom_name(atom).removeprefix("_NET_WM_ACTION_")
               for atom in desktop.wait_for(
                   lambda: screen.property(window_id, "_NET_WM_ALLOWED_ACTIONS"), 5,
                   what=f"{title!r}'s allowed actions")}
    assert {"MOVE", "CLOSE"} <= allowed, f"{title!r}: allowed {sorted(allowed)}"
    assert not allowed & {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}, \
        f"{title!r}: allowed {sorted(allowed)}"
    print(f"{title[:24]!r}: {sorted(buttons)}, fixed at {size[0]}x{size[1]}, "
          f"allowed {sorted(allowed)}")


def check_taskbar(screen, window_id, title, entry, owner=None):
    """A taskbar shows the window (entry), or leaves it out. A window that
    stands for an owner (WM_TRANSIENT_FOR) is left out by taskbars anyway, so
    one with an entry has none; owner, when given, is the one it stands for."""
    states = {screen.x.get_atom_name(atom)
              for atom in screen.property(window_id, "_NET_WM_STATE") or []}
    transient = screen.property(window_id, "WM_TRANSIENT_FOR")
    assert ("_NET_WM_STATE_SKIP_TASKBAR" not in states) == entry, f"{title!r}: {sorted(states)}"
    if entry:
        assert transient is None, f"{title!r}: transient for {transient}"
    if owner is not None:
        assert transient == [owner], f"{title!r}: transient for {transient}, not {owner}"
    print(f"{title[:24]!r}: {'a' if entry else 'no'} taskbar entry, {sorted(states)}, "
          f"transient for {transient}")
    return states


def closes(app, window, button):
    tree.press(desktop.find_one(window, role="push button", name=button))
    desktop.wait_for(lambda: not tree.is_showing(window), 10, what=f"{window.name!r} to close")


def open_story(app, window):
    press_to_open_a_modal_window(
        desktop.find_one(window, role="menu item", name="Zaroro ZareVuvur"))
    tree.press(desktop.wait_for(lambda: showing_buttons(app, "OK"), 10,
                                what="the opening message's OK")[0])
    for answer in ("Kamiv", "India", "lovely", "she", "Ravi", "cool", "Rome"):
        field = desktop.wait_for(lambda: [node for node in desktop.find(app, role="text")
                                          if tree.is_showing(node)
                                          and tree.window_of(node).name != "The Amberdoor"],
                                 10, what="an input box")[0]
        tree.set_text(field, answer)
        tree.press(desktop.wait_for(lambda: showing_buttons(app, "OK"), 10,
                                    what="the input box's OK")[0])
        desktop.wait_for(lambda: not tree.is_showing(field), 10, what="the box to close")
    return tree.window_named(app, STORY_NAME)


def main(binary):
    screen = Screen()
    manager = start_window_manager(screen)
    program = desktop.Program(binary)
    try:
        app = program.accessible()
        window = tree.main_window(app)
        main_id = program.window("The Amberdoor")
        check_hints(screen, program, "The Amberdoor", MINIMISE_AND_CLOSE)
        check_taskbar(screen, main_id, "The Amberdoor", entry=True)

        press_to_open_a_modal_window(
            desktop.find_one(window, role="menu item", name="About Amberdoor"))
        about = tree.window_named(app, "About: Amberdoor.")
        check_hints(screen, program, "About: Amberdoor.", CLOSE_ONLY)
        modal = check_taskbar(screen, program.window("About: Amberdoor."), "About: Amberdoor.",
                              entry=False, owner=main_id)
        assert "_NET_WM_STATE_MODAL" in modal, modal
        closes(app, about, "OK")

        press_to_open_a_modal_window(desktop.find_one(window, role="menu item", name="Logic"))
        logic = tree.window_named(app, LOGIC_NAME)
        check_hints(screen, program, LOGIC_TITLE, CLOSE_ONLY)
        modal = check_taskbar(screen, program.window(LOGIC_TITLE), LOGIC_TITLE, entry=True)
        assert "_NET_WM_STATE_MODAL" in modal, modal
        closes(app, logic, "DONE")

        story = open_story(app, window)
        check_hints(screen, program, STORY_TITLE, CLOSE_ONLY)
        modal = check_taskbar(screen, program.window(STORY_TITLE), STORY_TITLE, entry=False,
                              owner=main_id)
        assert "_NET_WM_STATE_MODAL" in modal, modal
        closes(app, story, "Suggested Treatment: Click Here")
        assert program.process.poll() is None, "the program ended"

        # Closing the main window leaves the About window alone, without an
        # owner, for the two seconds before the program ends.
        desktop.request_close(main_id)
        check_taskbar(screen, program.window("About: Amberdoor.", timeout=2),
                      "About: Amberdoor.", entry=False)
        assert program.process.wait(timeout=5) == 0
    finally:
        program.stop()
        manager.terminate()
        manager.wait()
        screen.close()


if __name__ == "__main__":
    main(sys.argv[1])
