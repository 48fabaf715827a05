"""Closing the main window shows the About window, and the program ends about
two seconds later with exit code 0. Asked to close while a box is open over
it, the program keeps running until the box has been answered."""

import sys
import time

import desktop


def closes_through_the_about_window(binary):
    program = desktop.Program(binary)
    try:
        main_window = program.window("The Amberdoor")
        desktop.request_close(main_window)
        closed_at = time.monotonic()
        try:
            program.window("About: Amberdoor.", timeout=3)
        except AssertionError:
            code = program.process.poll()
            state = "is still running" if code is None else f"ended with exit code {code}"
            raise AssertionError(f"no About window after the close; the program {state}")
        code = program.process.wait(timeout=3)
        lasted = time.monotonic() - closed_at
        assert code == 0, f"exit code {code}"
        assert 1.5 <= lasted <= 3.0, f"ended {lasted:.2f} s after the close"
        print(f"ended {lasted:.2f} s after the close, exit code {code}")
    finally:
        program.stop()


def close_over_a_box_waits_for_the_answer(binary):
    program = desktop.Program(binary)
    try:
        main_window = program.window("The Amberdoor")
        desktop.focus(main_window)
        desktop.key("alt+h")
        desktop.key("h")
        program.window("HELP", timeout=5)
        desktop.request_close(main_window)
        time.sleep(1)
        assert program.process.poll() is None, "the program ended with the Help box open"
        program.window("HELP", timeout=1)
        program.window("The Amberdoor", timeout=1)

        app = program.accessible()
        desktop.click(desktop.find_one(app, role="push button", name="OK"))
        desktop.wait_for(lambda: not desktop.visible_windows(program, "HELP"), 5,
                         what="the Help box to close")
        # A close asked for while the box is still on its way out is turned
        # down like any other over the box; as a person would, ask again.
        for attempt in range(3):
            desktop.request_close(main_window)
            try:
                program.window("About: Amberdoor.", timeout=1.5)
                break
            except AssertionError:
                assert attempt < 2, "three closes after the answer were all turned down"
        code = program.process.wait(timeout=3)
        assert code == 0, f"exit code {code}"
        print("a close over the Help box was turned down; after the answer it closed")
    finally:
        program.stop()


if __name__ == "__main__":
    closes_through_the_about_window(sys.argv[1])
    close_over_a_box_waits_for_the_answer(sys.argv[1])
