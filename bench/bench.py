#!/usr/bin/python3
"""Measures Amberdoor against a bare Qt main window with a menu bar, on the
current X server. The two programs start in turn, A B A B ..., and each run
is timed from its start to its first painted frame: the X server reports
the first change to the contents of a new top-level window as an event (no
polling). At that moment the processor time the program has used so far is
read, and peak memory a moment later, both from the kernel. Then each
program idles for a while once the opening slide is over, and its processor
time is read. Run it through bench/run.sh."""

import argparse
import os
import shutil
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage


class Runner:
    def __init__(self):
        self.display = display.Display()
        self.display.damage_query_version()
        self.damage_notify = (self.display.query_extension("DAMAGE").first_event
                              + damage.DamageNotifyCode)
        # Windows that only take input cannot be watched for paint; they are
        # never painted, so the refusal is ignored.
        self.display.set_error_handler(lambda error, request: None)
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
        painted frame."""
        self._drain()
        env = dict(os.environ, XDG_CONFIG_HOME=self.config_home)
        began = time.monotonic()
        process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        deadline = began + timeout
        while time.monotonic() < deadline:
            event = self.display.next_event()
            # Each new top-level window is watched from its making, before
            # it can show anything; the watch goes with the window.
            if event.type == X.CreateNotify and not event.override:
                event.window.damage_create(damage.DamageReportNonEmpty)
            elif event.type == self.damage_notify:
                return process, time.monotonic() - began
        raise RuntimeError(f"{binary}: no window was painted")


def cpu_milliseconds(pid):
    """The processor time all the program's threads have used so far."""
    total = 0
    for thread in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{thread}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that has ended meanwhile
    return total / 1e6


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
    before = cpu_milliseconds(process.pid)
    time.sleep(idle)
    used = cpu_milliseconds(process.pid) - before
    stop(process)
    return used / 10 / idle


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
        cpus = {label: [] for label in programs}
        memories = {label: [] for label in programs}
        # One unmeasured run each, so that both meet warm caches.
        for binary in programs.values():
            stop(runner.start(binary)[0])
        for _ in range(args.pairs):
            for label, binary in programs.items():
                process, seconds = runner.start(binary)
                cpus[label].append(cpu_milliseconds(process.pid))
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

    def ratio(figures):
        return statistics.median(figures["Amberdoor"]) / statistics.median(
            figures["bare Qt window"])

    pairs = [a / b for a, b in zip(startups["Amberdoor"], startups["bare Qt window"])]
    print(f"{args.pairs} pairs, alternating; timed to the first painted frame")
    print(f"{'':16} {'first paint':>12} {'CPU to it':>10} {'peak memory':>12} {'idle CPU':>9}"
          "   (medians)")
    for label in programs:
        print(f"{label:16} {statistics.median(startups[label]) * 1000:9.1f} ms "
              f"{statistics.median(cpus[label]):7.1f} ms "
              f"{statistics.median(memories[label]) / 1024:8.1f} MiB {cpu[label]:8.2f}%")
    print(f"first paint {ratio(startups):.3f} (goal at most 1.05; single pairs from "
          f"{min(pairs):.2f} to {max(pairs):.2f}), CPU {ratio(cpus):.3f} (goal at most 1.10), "
          f"peak memory {ratio(memories):.3f} (goal at most 1.06), idle CPU "
          f"{cpu['Amberdoor']:.2f}% of one core (goal at most 2%)")


if __name__ == "__main__":
    main()
