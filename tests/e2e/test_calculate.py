"""A person starts the program, waits for the frame to open, types two names,
presses CALCULATE!!! and reads 69%."""

import os
import sys
import time

import desktop


def frame_halves(app):
    return [half for side in ("Left", "Right")
            for half in desktop.find(app, role="push button",
                                     name=f"{side} half of the frame: knock to open")
            if half.getState().contains(desktop.pyatspi.STATE_SHOWING)]


def wait_until_open(app, timeout):
    desktop.wait_for(lambda: not frame_halves(app), timeout, what="the frame to open")


def frame_opens_by_itself(program, app):
    """The frame covers the calculator for three seconds, then slides open."""
    assert len(frame_halves(app)) == 2, "the frame is not closed at start"
    wait_until_open(app, timeout=8)
    opened = time.monotonic() - program.started
    assert opened >= 2.9, f"the frame opened {opened:.2f} s after start"


def main(binary, out_dir):
    program = desktop.Program(binary)
    try:
        program.window("The Amberdoor")
        app = program.accessible()
        frame_opens_by_itself(program, app)

        first = desktop.find_one(app, role="text", name="Person #1")
        second = desktop.find_one(app, role="text", name="Person #2")
        desktop.click(first)
        desktop.type_text("Kamiv")
        desktop.click(second)
        desktop.type_text("India")
        desktop.click(desktop.find_one(app, role="push button", name="CALCULATE!!!"))

        result = desktop.find_one(app, role="label", description="Love percentage")
        shown = desktop.wait_for(lambda: result.name == "69%" and result.name, 10,
                                 what="69% on screen")
        desktop.screenshot(os.path.join(out_dir, "e2e_calculate.png"))
        assert shown == "69%", shown
        assert program.process.poll() is None, "the program ended"
        print("shown: 69%")
    finally:
        program.stop()


def click_while_leaving_an_empty_second_box(binary):
    """Clicking CALCULATE!!! straight from an empty second name box calculates
    twice: once as the focus leaves the box, once for the click. Each shows
    its rejection box in turn, never one on top of the other, and the button
    is not left pressed."""
    program = desktop.Program(binary)
    try:
        program.window("The Amberdoor")
        app = program.accessible()
        # Knocking on the frame opens it at once.
        desktop.click(desktop.find_one(app, role="push button",
                                       name="Left half of the frame: knock to open"))
        wait_until_open(app, timeout=2)
        first = desktop.find_one(app, role="text", name="Person #1")
        second = desktop.find_one(app, role="text", name="Person #2")
        button = desktop.find_one(app, role="push button", name="CALCULATE!!!")
        desktop.click(first)
        desktop.type_text("Kamiv")
        desktop.click(second)
        desktop.click(button)

        for answer in (1, 2):
            box = program.window("Error", timeout=5)
            time.sleep(0.3)
            shown = desktop.visible_windows(program, "Error")
            assert len(shown) == 1, f"{len(shown)} rejection boxes at once"
            desktop.focus(box)
            desktop.key("Return")
            desktop.wait_for(lambda: box not in desktop.visible_windows(program, "Error"), 5,
                             what=f"rejection box {answer} to close")
        time.sleep(0.5)
        assert not desktop.visible_windows(program, "Error"), "a third rejection box"
        assert first.queryText().getText(0, -1) == "", "the first name box was not emptied"
        assert not button.getState().contains(desktop.pyatspi.STATE_PRESSED)
        print("two rejection boxes, one after the other; the button is up")
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    click_while_leaving_an_empty_second_box(sys.argv[1])
