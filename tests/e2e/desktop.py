"""Drives the real program on an X server as a person would: the mouse and
keyboard through xdotool, the close box through the window manager's
message, and what is on screen read back through the accessibility bus."""

import os
import shutil
import subprocess
import tempfile
import time

import pyatspi
from Xlib import X, display, protocol


def wait_for(condition, timeout, step=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


class Program:
    """The program under test, started with its own settings folder, which
    goes when the program is stopped unless the caller gave it. In
    extra_env, None removes a variable."""

    def __init__(self, binary, config_home=None, extra_env=None, arguments=()):
        self.own_config_home = config_home is None
        self.config_home = config_home or tempfile.mkdtemp(prefix="amberdoor-e2e-")
        env = dict(os.environ)
        env.update({
            "XDG_CONFIG_HOME": self.config_home,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
        })
        env.pop("AT_SPI_BUS_ADDRESS", None)
        for name, value in (extra_env or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary, *arguments], env=env)

    def window(self, title, timeout=10):
        return wait_for(lambda: (visible_windows(self, title) or [None])[-1], timeout,
                        what=f"a window named {title!r}")

    def accessible(self, timeout=15):
        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                app = desktop.getChildAtIndex(index)
                if app is not None and app.name == "amberdoor":
                    return app
            return None
        return wait_for(find, timeout, what="the program on the accessibility bus")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.own_config_home:
            shutil.rmtree(self.config_home, ignore_errors=True)


def window_title(window_id):
    x = display.Display()
    try:
        return _title(x, x.create_resource_object("window", window_id))
    finally:
        x.close()


def _title(x, window):
    utf8 = x.intern_atom("UTF8_STRING")
    named = window.get_full_property(x.intern_atom("_NET_WM_NAME"), utf8)
    if named is not None:
        return named.value.decode("utf-8", "replace")
    legacy = window.get_wm_name()
    return legacy if isinstance(legacy, str) else (legacy or b"").decode("latin-1")


MAIN_CAPTION = "The Amberdoor."


def shows_title(shown, title):
    """The main window types its caption out again and again from three
    seconds after start, so asked for by its first caption it is found by
    any part of the caption it types; every other window by the start of its
    title, capitals and all."""
    if title == "The Amberdoor":
        return bool(shown) and MAIN_CAPTION.startswith(shown)
    return shown.startswith(title)


def visible_windows(program, title):
    """The program's mapped top-level windows with the given title
    (shows_title), read straight from the X server: the top-level windows,
    and under a window manager the ones its frames hold."""
    x = display.Display()
    try:
        pid_atom = x.intern_atom("_NET_WM_PID")
        found = []

        def visit(window, depth):
            try:
                attributes = window.get_attributes()
                pid = window.get_full_property(pid_atom, X.AnyPropertyType)
                if (pid is not None and pid.value and pid.value[0] == program.process.pid
                        and attributes.map_state == X.IsViewable
                        and shows_title(_title(x, window), title)):
                    found.append(window.id)
                    return
                if depth < 2:
                    for child in window.query_tree().children:
                        visit(child, depth + 1)
            except Exception:  # a window that went away while we looked
                pass

        for child in x.screen().root.query_tree().children:
            visit(child, 1)
        return found
    finally:
        x.close()


def find(root, role=None, name=None, description=None):
    """All accessible objects under root that match."""
    matches = []

    def visit(node, depth=0):
        if node is None or depth > 30:
            return
        try:
            if ((role is None or node.getRoleName() == role)
                    and (name is None or node.name == name)
                    and (description is None or node.description == description)):
                matches.append(node)
            for index in range(node.childCount):
                visit(node.getChildAtIndex(index), depth + 1)
        except Exception:  # a node that went away while we looked
            pass

    visit(root)
    return matches


def find_one(root, **criteria):
    return wait_for(lambda: (find(root, **criteria) or [None])[0], 10, what=str(criteria))


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click(node):
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def focus(window_id):
    """Gives the window the keyboard, as clicking into it would."""
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window_id)], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def key_until(name, condition, what, timeout=4, attempts=3):
    """Presses the key until the condition holds. A key pressed while the
    program is still closing a box goes to the box on its way out; a person
    whose key did nothing presses it again."""
    for attempt in range(attempts):
        key(name)
        try:
            return wait_for(condition, timeout, what=what)
        except AssertionError:
            if attempt == attempts - 1:
                raise


def request_close(window_id):
    """Asks the window to close, as its close box does."""
    x = display.Display()
    window = x.create_resource_object("window", window_id)
    wm_protocols = x.intern_atom("WM_PROTOCOLS")
    wm_delete = x.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=wm_protocols,
                                         data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    # A round trip: the server has delivered the message before this
    # connection closes. A flush alone let the server drop it now and then
    # with the connection.
    x.sync()
    x.close()


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
