"""A person starts the program, waits for the frame to open, types two names,
presses CALCULATE!!! and reads 69%."""

import os
import sys
import time

import desktop


def main(binary, out_dir):
    program = desktop.Program(binary)
    try:
        program.window("The Amberdoor")
        app = program.accessible()
        time.sleep(4)  # the frame opens three seconds after start

        first = desktop.find_one(app, role="text", name="Person #1")
        second = desktop.find_one(app, role="text", name="Person #2")
        desktop.click(first)
        desktop.type_text("Kamiv")
        desktop.click(second)
        desktop.type_text("India")
        desktop.click(desktop.find_one(app, role="push button", name="CALCULATE!!!"))

        tens = desktop.find_one(app, description="Love percentage, tens digit")
        ones = desktop.find_one(app, description="Love percentage, ones digit")
        shown = desktop.wait_for(lambda: (tens.name + ones.name) == "69" and "69", 10,
                                 what="69% on screen")
        desktop.screenshot(os.path.join(out_dir, "e2e_calculate.png"))
        assert shown == "69", shown
        assert program.process.poll() is None, "the program ended"
        print("shown: 69%")
    finally:
        program.stop()


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
