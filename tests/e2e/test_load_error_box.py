"""The box that ends the program when its settings file is damaged opens
before any other window, with no owner: under a window manager (openbox)
and a desktop theme (qt6ct's dark scheme) it opens whole on the screen,
about its middle, at the same place start after start. A box placed before
its size was settled, or at a place the window manager was free to ignore,
opened now and then at the screen's corner with its title bar above the
screen."""

import os
import shutil
import sys
import tempfile

import desktop
from test_window_manager import Screen, start_window_manager

SCREEN = (800, 600)
# How far the box's middle may lie from the screen's: Qt centres the box as
# it shows, less a frame it guesses while no other window is on show (40
# pixels of title bar), so the box stands a little above the middle.
SLACK = 60


def damaged_settings_home():
    home = tempfile.mkdtemp(prefix="amberdoor-e2e-load-")
    os.makedirs(os.path.join(home, "amberdoor"))
    with open(os.path.join(home, "amberdoor", "adr.conf"), "w") as settings:
        settings.write("[load]\ncou=abc\n")
    os.makedirs(os.path.join(home, "qt6ct"))
    with open(os.path.join(home, "qt6ct", "qt6ct.conf"), "w") as theme:
        theme.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                    "custom_palette=true\n")
    return home


def frame_of(screen, window_id):
    left, right, top, bottom = desktop.wait_for(
        lambda: screen.property(window_id, "_NET_FRAME_EXTENTS"), 5, what="the box's frame")
    x, y = screen.position(window_id)
    window = screen.x.create_resource_object("window", window_id)
    geometry = window.get_geometry()
    return (x - left, y - top, geometry.width + left + right, geometry.height + top + bottom)


def one_start(binary, screen, home):
    program = desktop.Program(binary, config_home=home,
                              extra_env={"QT_QPA_PLATFORMTHEME": "qt6ct"})
    try:
        box = program.window("Amberdoor.")
        # The window manager may still be moving the frame into place.
        last = None

        def standing_still():
            nonlocal last
            now = frame_of(screen, box)
            still, last = now == last, now
            return now if still else None
        return desktop.wait_for(standing_still, 3, what="the box to stand still")
    finally:
        program.stop()


def main(binary, starts):
    screen = Screen()
    manager = start_window_manager(screen)
    home = damaged_settings_home()
    try:
        places = []
        for start in range(1, starts + 1):
            x, y, width, height = one_start(binary, screen, home)
            places.append((x, y))
            whole = x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1]
            assert whole, f"start {start}: the box's frame at {(x, y)}, {width}x{height}, " \
                          f"is not whole on the {SCREEN} screen"
            off = (abs(x + width / 2 - SCREEN[0] / 2), abs(y + height / 2 - SCREEN[1] / 2))
            assert max(off) <= SLACK, \
                f"start {start}: the box's frame at {(x, y)}, {width}x{height}, is off the " \
                f"screen's middle by {off}"
        assert len(set(places)) == 1, f"the box opened at {sorted(set(places))}"
        print(f"{starts} starts: the box whole and about the middle each time, at {places[0]}")
    finally:
        manager.terminate()
        manager.wait()
        screen.close()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[3]) if len(sys.argv) > 3 else 20)
