"""Qt's own options reach Qt: with no DISPLAY in its environment the program
opens its window on the X display that -display names, and -reverse lays
the menu bar out from right to left."""

import os
import sys

import accessible_tree as tree
import desktop


def left_edge(node):
    return node.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS).x


def main(binary):
    program = desktop.Program(binary, extra_env={"DISPLAY": None},
                              arguments=["-display", os.environ["DISPLAY"], "-reverse"])
    try:
        program.window("The Amberdoor")
        app = program.accessible()
        window = tree.main_window(app)
        bar = desktop.find_one(window, role="menu bar")
        menus = {node.name: left_edge(node)
                 for node in (bar.getChildAtIndex(index) for index in range(bar.childCount))
                 if node is not None}
        assert {"Options", "Help"} <= set(menus), menus
        # Options comes first, so it stands rightmost.
        assert menus["Options"] > menus["Help"], menus
        assert program.process.poll() is None, "the program ended"
        print("-display and -reverse taken:", menus)
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1])
