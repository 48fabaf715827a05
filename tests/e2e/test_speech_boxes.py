"""What Debian's screen reader, Orca, says of the story's input boxes under a
window manager: every box says its question as it opens, run after run of
the story, also with the processor kept busy beside the program; and an
answer that reaches its limit is said to, once, in the words the box shows,
and again when a character that would not fit whole is refused whole.

    test_speech_boxes.py BINARY FOLDER [RUNS [BUSY_LOOPS]]

RUNS runs of the story (2 by default), each of the seven questions up to
the interrupted message and its Retry; BUSY_LOOPS shell loops (none by
default) spin beside them all the while."""

import os
import subprocess
import sys

import accessible_tree as tree
import desktop
from screen_reader import program_heard
from test_keyboard import STORY_ANSWERS

OPENING = "Simply follow the instructions to make your wishes of summer love come true"
INTERRUPTED = "Zaroro ZareVuvur Interruped!!!"
LIMIT = "The answer can be at most 10,000 characters long."
LONGEST = 10000
# An answer to the he/she question that is neither: the run ends with the
# interrupted message, whose Retry starts the next run.
NEITHER = "it"


def showing_box(app):
    """The input box or message box in front."""
    return desktop.wait_for(lambda: [window for window in tree.windows(app)
                                     if window is not None and tree.is_showing(window)
                                     and window.getRoleName() in ("dialog", "alert")][-1:],
                            10, what="a box")[0]


def answer_every_question(app, reader, run):
    """The opening message is on screen: OK on it, then each question is
    waited for in what Orca says and answered as a screen reader's user
    may, without moving the focus. Returns the questions not said."""
    unsaid = []
    reader.set_mark()
    desktop.key("Return")
    for prompt, answer in STORY_ANSWERS:
        # Only Orca's log is read meanwhile: questions asked of the program
        # over the accessibility bus would keep it, and Orca, waiting.
        try:
            said = reader.wait_to_say(prompt, timeout=10)
            print(f"run {run}, {prompt!r}: {said}")
        except AssertionError as error:
            unsaid.append(f"run {run}: {error}")
            print(unsaid[-1])
        field = tree.wait_for_focus(app, "text", prompt)
        tree.set_text(field, NEITHER if "'he' or a 'she'" in prompt else answer)
        reader.wait_for_quiet(0.3)
        reader.set_mark()
        desktop.key("Return")
    reader.wait_to_say(INTERRUPTED)
    tree.wait_for_focus(app, "push button", "Retry")
    return unsaid


def type_emoji_until_said(reader, wanted, attempts=3):
    """Types an emoji until Orca says the text. The keyboard has no key for
    an emoji: xdotool lends it a spare key for the moment of the press, and
    under the sanitizers such a press has gone unheard, with nothing said at
    all. Nothing said means the key was lost, and a person would type it
    again; anything else said is the answer."""
    for attempt in range(attempts):
        subprocess.run(["xdotool", "type", "--delay", "30", "\U0001F600"], check=True,
                       env=dict(os.environ, LC_ALL="C.UTF-8"))
        try:
            return reader.wait_to_say(wanted, timeout=5)
        except AssertionError:
            if reader.since_mark() or attempt == attempts - 1:
                raise


def limit_is_said(app, reader):
    """In the first box: an answer one short of the limit is put in, a
    letter typed reaches the limit and the box says so, once, also when
    the next letter is refused; Backspace takes the line away, and an
    emoji, which would not fit whole, is refused whole and said to."""
    prompt = STORY_ANSWERS[0][0]
    reader.wait_to_say(prompt)
    field = tree.wait_for_focus(app, "text", prompt)
    box = tree.window_of(field)
    tree.set_text(field, "a" * (LONGEST - 1))
    reader.wait_for_quiet()
    reader.set_mark()
    desktop.type_text("b")
    reader.wait_to_say(LIMIT)
    notice = desktop.find_one(box, role="notification", name=LIMIT)
    desktop.type_text("c")
    desktop.wait_for(lambda: "c " in reader.since_mark(), 5, what="Orca to echo c")
    said = reader.wait_for_quiet()
    told = [text for text in said if LIMIT in text]
    assert told == [f"notification {LIMIT}"], f"the limit is not said once: {said}"
    assert tree.text_of(field) == "a" * (LONGEST - 2) + "ab", "the field took more"
    print(f"typed to the limit and past: {told}")

    desktop.key("BackSpace")
    desktop.wait_for(lambda: not tree.is_showing(notice), 5, what="the notice to go")
    reader.wait_for_quiet()
    reader.set_mark()
    type_emoji_until_said(reader, LIMIT)
    said = reader.wait_for_quiet()
    kept = tree.text_of(field)
    assert kept == "a" * (LONGEST - 1), f"the emoji was not refused whole: {kept[-3:]!r}"
    assert [text for text in said if LIMIT in text] == told, said
    print(f"an emoji one short of the limit: {said}")
    desktop.key("Escape")
    reader.wait_to_say(INTERRUPTED)
    tree.wait_for_focus(app, "push button", "Retry")


def main(binary, runs, busy_loops):
    loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(busy_loops)]
    try:
        with program_heard(binary) as (program, app, reader):
            reader.wait_for_quiet(0.3)
            tree.press(desktop.find_one(tree.main_window(app), role="push button",
                                        name="Heart: the summer love story"))
            unsaid = []
            for run in range(1, runs + 1):
                reader.wait_to_say(OPENING)
                tree.wait_for_focus(app, "push button", "OK")
                unsaid += answer_every_question(app, reader, run)
                reader.set_mark()
                desktop.key("Return")  # Retry
            reader.wait_to_say(OPENING)
            tree.wait_for_focus(app, "push button", "OK")
            reader.set_mark()
            desktop.key("Return")
            limit_is_said(app, reader)
            desktop.key("Escape")  # Cancel
            tree.wait_for_focus(app, "text", "Person #1")
            assert not unsaid, f"{len(unsaid)} of {runs * len(STORY_ANSWERS)} questions unsaid:\n" \
                + "\n".join(unsaid)
            print(f"{runs * len(STORY_ANSWERS)} of {runs * len(STORY_ANSWERS)} questions said in "
                  f"{runs} runs beside {busy_loops} busy loops")
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[3]) if len(sys.argv) > 3 else 2,
         int(sys.argv[4]) if len(sys.argv) > 4 else 0)
