"""Reads the program as assistive technology sees it: its windows, the
control that has the keyboard focus, and the events a screen reader hears
over the accessibility bus."""

import time

import pyatspi
from gi.repository import GLib

import desktop


def states(node):
    return set(node.getState().getStates())


def is_showing(node):
    return pyatspi.STATE_SHOWING in states(node)


def action_names(node):
    try:
        actions = node.queryAction()
    except NotImplementedError:
        return []
    return [actions.getName(index) for index in range(actions.nActions)]


def press(node):
    """Runs the node's press action, as a screen reader's "activate" does."""
    names = action_names(node)
    assert "Press" in names, f"{node.getRoleName()} {node.name!r} has no Press action: {names}"
    node.queryAction().doAction(names.index("Press"))


def set_text(node, text):
    assert node.queryEditableText().setTextContents(text), f"could not type into {node.name!r}"


def text_of(node):
    return node.queryText().getText(0, -1)


def windows(app):
    return [app.getChildAtIndex(index) for index in range(app.childCount)]


def main_window(app):
    """The main window, found by its role and its menu bar rather than by
    its name, which the checks themselves read."""
    def find():
        for window in windows(app):
            if window is not None and window.getRoleName() == "frame" \
                    and desktop.find(window, role="menu bar"):
                return window
        return None
    return desktop.wait_for(find, 10, what="the main window on the accessibility bus")


def window_named(app, name, timeout=10):
    def find():
        for window in windows(app):
            if window is not None and window.name == name and is_showing(window):
                return window
        return None
    return desktop.wait_for(find, timeout, what=f"a window named {name!r}")


def unnamed(window):
    """The controls of the window a person can reach, and the pictures, that
    have no name to be read out."""
    return [f"{node.getRoleName()} {node.description!r}" for node in desktop.find(window)
            if not node.name and is_showing(node)
            and (node.getRoleName() == "image"
                 or {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_ENABLED} <= states(node))
            and node.getRoleName() not in ("panel", "filler")]


def window_of(node):
    """The window the node is in."""
    while node is not None and node.getRoleName() not in ("frame", "dialog", "alert"):
        node = node.parent
    return node


def focused(app):
    """The innermost object with the keyboard focus, or None."""
    found = [node for window in windows(app)
             for node in desktop.find(window)
             if pyatspi.STATE_FOCUSED in states(node)]
    return found[-1] if found else None


def wait_for_focus(app, role, name, timeout=10):
    def check():
        try:
            node = focused(app)
            return node if node is not None and node.getRoleName() == role \
                and node.name == name else None
        except GLib.GError:  # an object that went away while we looked
            return None
    try:
        return desktop.wait_for(check, timeout, what=f"the focus on {role} {name!r}")
    except AssertionError:
        node = focused(app)
        seen = f"{node.getRoleName()} {node.name!r}" if node is not None else "nothing"
        raise AssertionError(f"the focus is on {seen}, not on {role} {name!r}") from None


def shown_percentage(window):
    """The percentage as the tens and ones labels show it, without the sign:
    a screen reader finds the digits and the sign as one label."""
    return desktop.find_one(window, role="label", description="Love percentage").name \
        .removesuffix("%")


def mood_frame(window):
    """The frame that holds the five mood faces; its name and description
    change with the result."""
    return desktop.find_one(window, role="image", name="Smiling face").parent


def shown_faces(window):
    """The names of the mood faces on show."""
    frame = mood_frame(window)
    return [face.name for face in (frame.getChildAtIndex(index)
                                   for index in range(frame.childCount))
            if face is not None and is_showing(face)]


class Listener:
    """Collects the name and description changes the program reports, as a
    screen reader hears them. Register it before the program starts, so the
    program knows from the start that someone listens."""

    EVENTS = ("object:property-change:accessible-name",
              "object:property-change:accessible-description")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on_event, *self.EVENTS)

    def _on_event(self, event):
        try:
            source = event.source
            text = source.name if event.type.endswith("name") else source.description
            self.heard.append((event.type.rsplit(":", 1)[-1], source.getRoleName(), text))
        except Exception:  # an object that went away meanwhile
            pass

    def pump(self, seconds):
        """Lets events arrive for the given time."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait_until(self, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.05)
            if condition():
                return
        raise AssertionError(f"timed out after {timeout} s waiting for {what}; heard "
                             f"{self.heard[-10:]}")

    def since(self, mark, kind=None, role=None):
        return [(k, r, text) for k, r, text in self.heard[mark:]
                if (kind is None or k == kind) and (role is None or r == role)]
