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
    named = subprocess.run(["xdotool", "getwindowname", str(window_id)],
                           capture_output=True, text=True)
    return named.stdout.rstrip("\n")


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
    """The program's visible windows with the given title (shows_title)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                            str(program.process.pid), "--name", "."],
                           capture_output=True, text=True)
    return [int(window) for window in found.stdout.split()
            if shows_title(window_title(window), title)]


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


def request_close(window_id):
    """Asks the window to close, as its close box does."""
    x = display.Display()
    window = x.create_resource_object("window", window_id)
    wm_protocols = x.intern_atom("WM_PROTOCOLS")
    wm_delete = x.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=wm_protocols,
                                         data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    x.flush()
    x.close()


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)
