"""The program as a new user meets it under a window manager (openbox): the
main window's client area stands at its place on the screen inside the frame
the window manager draws around it, and the keyboard is with the closed
gilded frame. Keys typed then go into no box, Tab goes from half to half and
raises no message, and once the frame has opened the first name box has the
focus."""

import subprocess
import sys

from Xlib import X, display

import accessible_tree as tree
import desktop

# The client area's top-left corner: 2565 and 615 twips from the screen's.
CLIENT_CORNER = (171, 41)
# The first name box, 120 and 960 twips into the client area.
FIRST_BOX = (CLIENT_CORNER[0] + 8, CLIENT_CORNER[1] + 64)
LEFT_HALF = ("push button", "Left half of the frame: knock to open")
RIGHT_HALF = ("push button", "Right half of the frame: knock to open")


class Screen:
    """One connection to the X server for the whole check: the server resets
    whenever its last client leaves, and a check that connected and left
    again and again would meet it resetting."""

    def __init__(self):
        self.x = display.Display()
        self.root = self.x.screen().root

    def close(self):
        self.x.close()

    def property(self, window_id, name):
        window = self.x.create_resource_object("window", window_id)
        found = window.get_full_property(self.x.intern_atom(name), X.AnyPropertyType)
        return list(found.value) if found else None

    def position(self, window_id):
        """Where the X window's own area starts on the screen."""
        window = self.x.create_resource_object("window", window_id)
        corner = self.root.translate_coords(window, 0, 0)
        return corner.x, corner.y


def start_window_manager(screen):
    manager = subprocess.Popen(["openbox", "--sm-disable"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.wait_for(lambda: screen.property(screen.root.id, "_NET_SUPPORTING_WM_CHECK"), 10,
                     what="openbox to manage the screen")
    return manager


def extents(node):
    box = node.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def focus_of(app):
    node = tree.focused(app)
    return (node.getRoleName(), node.name) if node is not None else None


def halves_showing(window):
    return [node for node in desktop.find(window, role="push button")
            if "half of the frame" in node.name and tree.is_showing(node)]


def client_area_in_place(screen, window_id, window):
    """The window manager framed the window, and the client area, below the
    menu bar, stands at its place all the same."""
    left, right, top, bottom = desktop.wait_for(
        lambda: screen.property(window_id, "_NET_FRAME_EXTENTS"), 5, what="the window's frame")
    assert top > 0, f"no title bar: frame extents {left, right, top, bottom}"
    menu_bar = desktop.find_one(window, role="menu bar")
    menu_height = extents(menu_bar)[3]
    x, y = screen.position(window_id)
    assert (x, y + menu_height) == CLIENT_CORNER, \
        f"client area at {(x, y + menu_height)}, title bar {top} px"
    first = desktop.find_one(window, role="text", name="Person #1")
    assert extents(first)[:2] == FIRST_BOX, extents(first)
    print(f"client area at {CLIENT_CORNER} inside a frame with a {top} px title bar")


def closed_frame_holds_the_keyboard(program, app, window):
    tree.wait_for_focus(app, *LEFT_HALF)
    desktop.type_text("Kamiv")
    for _ in range(3):
        desktop.key("Tab")
    desktop.wait_for(lambda: focus_of(app) == RIGHT_HALF, 5, what="Tab to the right half")
    # All of this happened while the frame was still closed.
    assert len(halves_showing(window)) == 2, "the frame opened before the keys were typed"
    for name in ("Person #1", "Person #2"):
        box = desktop.find_one(window, role="text", name=name)
        assert tree.text_of(box) == "", f"{name} got {tree.text_of(box)!r}"
    assert not desktop.visible_windows(program, "Error"), "a rejection box over the frame"
    print("while closed: typing went nowhere, Tab went from half to half")


def open_frame_hands_the_keyboard_on(app, window):
    desktop.key("space")
    desktop.wait_for(lambda: not halves_showing(window), 5, what="the frame to open")
    first = tree.wait_for_focus(app, "text", "Person #1")
    desktop.type_text("Ro")
    desktop.wait_for(lambda: tree.text_of(first) == "Ro", 5, what="Ro in the first name box")
    print("Space knocked the frame open; the first name box took the focus and the keys")


def main(binary):
    screen = Screen()
    manager = start_window_manager(screen)
    program = desktop.Program(binary)
    try:
        window_id = program.window("The Amberdoor")
        app = program.accessible()
        window = tree.main_window(app)
        closed_frame_holds_the_keyboard(program, app, window)
        client_area_in_place(screen, window_id, window)
        open_frame_hands_the_keyboard_on(app, window)
        assert program.process.poll() is None, "the program ended"
    finally:
        program.stop()
        manager.terminate()
        manager.wait()
        screen.close()


if __name__ == "__main__":
    main(sys.argv[1])
