#!/usr/bin/python3
"""Measures Amberdoor against a bare Qt main window with a menu bar, on the
current X server. The two programs start in turn, A B A B ..., and each run
is timed from its start to the map of its first window, which the X server
reports as an event (no polling). Peak memory is read from the kernel a
moment after that map. Then each program idles for a while once the
opening slide is over, and its processor time is read. Run it through
bench/run.sh."""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Runner:
    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.config_home = tempfile.mkdtemp(prefix="amberdoor-bench-")

    def close(self):
        self.display.close()
        shutil.rmtree(self.config_home, ignore_errors=True)

    def _drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def start(self, binary, timeout=20):
        """Starts the program and returns it with the seconds to its first
        mapped top-level window."""
        self._drain()
        env = dict(os.environ, XDG_CONFIG_HOME=self.config_home)
        began = time.monotonic()
        process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = began + timeout
        while time.monotonic() < deadline:
            event = self.display.next_event()
            if event.type == X.MapNotify and not event.override:
                return process, time.monotonic() - began
        raise RuntimeError(f"{binary}: no window appeared")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def stop(process):
    process.kill()
    process.wait()


def idle_cpu_percent(runner, binary, settle, idle):
    process, _ = runner.start(binary)
    time.sleep(settle)
    before = cpu_seconds(process.pid)
    time.sleep(idle)
    used = cpu_seconds(process.pid) - before
    stop(process)
    return used / idle * 100


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--pairs", type=int, default=31)
    parser.add_argument("--idle", type=float, default=10)
    parser.add_argument("--memory-after", type=float, default=0.5,
                        help="seconds after the map at which peak memory is read")
    args = parser.parse_args()

    programs = {"bare Qt window": args.bare, "Amberdoor": args.program}
    runner = Runner()
    try:
        startups = {label: [] for label in programs}
        memories = {label: [] for label in programs}
        # One unmeasured run each, so that both meet warm caches.
        for binary in programs.values():
            stop(runner.start(binary)[0])
        for _ in range(args.pairs):
            for label, binary in programs.items():
                process, seconds = runner.start(binary)
                time.sleep(args.memory_after)
                memories[label].append(peak_memory_kib(process.pid))
                stop(process)
                startups[label].append(seconds)
        # The slide starts three seconds after the window shows and ends
        # well within a second after that.
        cpu = {label: idle_cpu_percent(runner, binary, settle=5, idle=args.idle)
               for label, binary in programs.items()}
    finally:
        runner.close()

    ratios = [a / b for a, b in zip(startups["Amberdoor"], startups["bare Qt window"])]
    print(f"{args.pairs} pairs, alternating; start-up timed to the map of the first window")
    print(f"{'':16} {'start-up (median)':>18} {'peak memory (median)':>21} {'idle CPU':>9}")
    for label in programs:
        print(f"{label:16} {statistics.median(startups[label]) * 1000:15.1f} ms "
              f"{statistics.median(memories[label]) / 1024:17.1f} MiB {cpu[label]:8.2f}%")
    startup_ratio = statistics.median(startups["Amberdoor"]) / statistics.median(
        startups["bare Qt window"])
    memory_ratio = statistics.median(memories["Amberdoor"]) / statistics.median(
        memories["bare Qt window"])
    print(f"start-up ratio {startup_ratio:.2f} (goal at most 1.10; pairs from "
          f"{min(ratios):.2f} to {max(ratios):.2f}), memory ratio {memory_ratio:.2f} "
          f"(goal at most 1.12), idle CPU {cpu['Amberdoor']:.2f}% of one core (goal at most 2%)")


if __name__ == "__main__":
    main()
