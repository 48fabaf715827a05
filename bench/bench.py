#!/usr/bin/python3
"""Measures Amberdoor against a bare Qt window started in the same run, on the
current X server: start-up to the first shown window (median of several
runs), peak memory, and processor time over ten seconds of idle once the
opening slide is over. Run it through bench/run.sh."""

import argparse
import os
import statistics
import subprocess
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start(binary):
    env = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="amberdoor-bench-"))
    return subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def wait_for_window(process, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
                                "--name", "."], capture_output=True, text=True)
        if found.stdout.split():
            return
        time.sleep(0.002)
    raise RuntimeError("no window appeared")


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


def startup_seconds(binary, runs):
    times = []
    for _ in range(runs):
        began = time.monotonic()
        process = start(binary)
        wait_for_window(process)
        times.append(time.monotonic() - began)
        stop(process)
    return statistics.median(times)


def steady_state(binary, settle, idle):
    process = start(binary)
    wait_for_window(process)
    time.sleep(settle)
    before = cpu_seconds(process.pid)
    time.sleep(idle)
    used = cpu_seconds(process.pid) - before
    memory = peak_memory_kib(process.pid)
    stop(process)
    return used / idle * 100, memory


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--idle", type=float, default=10)
    args = parser.parse_args()

    results = {}
    for label, binary in (("bare Qt window", args.bare), ("Amberdoor", args.program)):
        startup = startup_seconds(binary, args.runs)
        # The slide starts three seconds after the window shows and ends
        # well within a second after that.
        cpu, memory = steady_state(binary, settle=5, idle=args.idle)
        results[label] = (startup, memory, cpu)

    print(f"{'':16} {'start-up (median)':>18} {'peak memory':>12} {'idle CPU':>9}")
    for label, (startup, memory, cpu) in results.items():
        print(f"{label:16} {startup * 1000:15.0f} ms {memory / 1024:9.1f} MiB {cpu:8.2f}%")
    program, bare = results["Amberdoor"], results["bare Qt window"]
    print(f"start-up ratio {program[0] / bare[0]:.2f} (goal at most 1.3), "
          f"memory ratio {program[1] / bare[1]:.2f} (goal at most 1.3), "
          f"idle CPU {program[2]:.2f}% of one core (goal at most 2%)")


if __name__ == "__main__":
    main()
