"""Qt's own options reach Qt: with no DISPLAY in its environment the program
opens its window on the X display that -display names. -reverse, which
would mirror the windows, is refused in one line; and under a desktop that
reads from right to left the menu bar stays laid out from the left, as the
windows are."""

import os
import subprocess
import sys

import accessible_tree as tree
import desktop


def left_edge(node):
    return node.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS).x


def menu_edges(program):
    program.window("The Amberdoor")
    app = program.accessible()
    window = tree.main_window(app)
    bar = desktop.find_one(window, role="menu bar")
    menus = {node.name: left_edge(node)
             for node in (bar.getChildAtIndex(index) for index in range(bar.childCount))
             if node is not None}
    assert {"Options", "Help"} <= set(menus), menus
    return menus


def reverse_is_refused(binary):
    result = subprocess.run([binary, "-reverse"], capture_output=True, text=True, timeout=30)
    assert result.returncode == 2, (result.returncode, result.stderr)
    first = result.stderr.splitlines()[0]
    assert first == ("amberdoor: option '-reverse' is not offered: "
                     "the windows are laid out left to right"), result.stderr
    print("-reverse refused:", first)


def main(binary):
    reverse_is_refused(binary)
    program = desktop.Program(binary, extra_env={"DISPLAY": None},
                              arguments=["-display", os.environ["DISPLAY"]])
    try:
        menus = menu_edges(program)
        # Options comes first, so it stands leftmost.
        assert menus["Options"] < menus["Help"], menus
        assert program.process.poll() is None, "the program ended"
        print("-display taken:", menus)
    finally:
        program.stop()

    arabic = desktop.Program(binary, extra_env={"LANG": "ar_EG.UTF-8", "LANGUAGE": "ar",
                                                "LC_ALL": None})
    try:
        menus = menu_edges(arabic)
        assert menus["Options"] < menus["Help"], menus
        print("right-to-left language, menus from the left:", menus)
    finally:
        arabic.stop()


if __name__ == "__main__":
    main(sys.argv[1])
