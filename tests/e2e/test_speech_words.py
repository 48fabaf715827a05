"""What Orca says of a name in a name box, under a window manager: the focus
that comes back to the box says the whole name, and each move by word, or
to the start or end of the line, says where it landed, with the program
answering the accessibility bus throughout (a text question it could not
answer used to freeze it)."""

import subprocess
import sys

import accessible_tree as tree
import desktop
from screen_reader import program_heard

# The moves from the end of each name, and what Orca says after each: a
# word move says the word passed over, a move to the start or end of the
# line the character there ("blank" at the end), as in any text field.
MOVES = {
    "india": [
        ("ctrl", "Left", ["india"]),
        ("ctrl", "Right", ["india"]),
        ("shift+ctrl", "Left", ["india", "selected"]),
    ],
    "Mary Ann": [
        ("ctrl", "Left", ["Ann"]),
        ("ctrl", "Left", ["Mary"]),
        ("ctrl", "Right", ["Mary"]),
        ("ctrl", "Right", ["Ann"]),
        ("", "Home", ["M"]),
        ("", "End", ["blank"]),
        ("shift+ctrl", "Left", ["Ann", "selected"]),
    ],
}


class Session:
    def __init__(self, app, window, reader):
        self.app = app
        self.reader = reader
        self.box = desktop.find_one(window, role="text", name="Person #1")

    def press(self, modifiers, key, wanted):
        """Presses the key with the modifiers held down until Orca has said
        the last of what is wanted, as a person holds Ctrl through a word
        move (Orca takes a caret move for a word move only while Ctrl is
        down). Returns what was said, without the keys Orca echoes (each
        with a space after it)."""
        self.reader.wait_for_quiet(0.3)
        self.reader.set_mark()
        held = modifiers.split("+") if modifiers else []
        for modifier in held:
            subprocess.run(["xdotool", "keydown", modifier], check=True)
        desktop.key(key)
        try:
            self.reader.wait_to_say(wanted[-1])
        finally:
            for modifier in reversed(held):
                subprocess.run(["xdotool", "keyup", modifier], check=True)
        said = self.reader.wait_for_quiet(0.5)
        return [text for text in said if not text.endswith(" ")]

    def answers(self, name):
        """The program answers the accessibility bus at once: a question it
        could not answer fails within the bus's time-out."""
        assert tree.text_of(self.box) == name, tree.text_of(self.box)


def name_heard_whole(s, name):
    """Away from the box and back: the name is said whole as the focus
    arrives, and selected, as Tab selects it."""
    s.reader.wait_for_quiet(0.3)
    tree.set_text(s.box, name)
    s.press("shift", "Tab", ["Heart: the summer love story push button."])
    tree.wait_for_focus(s.app, "push button", "Heart: the summer love story")
    said = s.press("", "Tab", [f"{name} selected."])
    tree.wait_for_focus(s.app, "text", "Person #1")
    assert said[-2:] == ["Person #1 text.", f"{name} selected."], said
    print(f"{name}: Tab back into the box: {said}")
    s.answers(name)


def words_heard(s, name):
    s.press("", "End", ["Text unselected."])
    for modifiers, key, wanted in MOVES[name]:
        said = s.press(modifiers, key, wanted)
        way = f"{modifiers}+{key}" if modifiers else key
        assert said == wanted, f"{name}: {way} said {said}, not {wanted}"
        print(f"{name}: {way}: {said}")
        s.answers(name)


def main(binary):
    with program_heard(binary) as (program, app, reader):
        window = tree.main_window(app)
        session = Session(app, window, reader)
        for name in MOVES:
            name_heard_whole(session, name)
            words_heard(session, name)


if __name__ == "__main__":
    main(sys.argv[1])
