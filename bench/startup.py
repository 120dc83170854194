#!/usr/bin/env python3
"""Measures what one run of piecewise costs next to /bin/true, the cheapest
process there is: instructions (callgrind), median wall time and peak
resident memory, all on the typical input March, 7, 6.5."""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build", "release", "piecewise")
TRUE = "/bin/true"
TYPICAL_INPUT = b"March\n7\n6.5\n"
RUNS = 1000


def build():
    subprocess.run(["cmake", "--workflow", "--preset", "release"], cwd=ROOT,
                   stdout=sys.stderr, check=True)


def instructions(command, input_path):
    """Instructions executed in one run, as callgrind counts them."""
    with open(input_path, "rb") as stdin:
        done = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", command],
            stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(rb"Collected : (\d+)", done.stderr).group(1))


def median_wall_seconds(command, input_path):
    """Median of RUNS runs, each started with posix_spawn to keep the
    measuring process's own cost small and the same for both commands."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, input_path, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)]
    times = []
    for _ in range(RUNS):
        start = time.perf_counter_ns()
        pid = os.posix_spawn(command, [command], os.environ, file_actions=actions)
        _, status = os.waitpid(pid, 0)
        times.append(time.perf_counter_ns() - start)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{command} failed")
    return statistics.median(times) / 1e9


def peak_resident_kib(command, input_path):
    with open(input_path, "rb") as stdin:
        done = subprocess.run(["/usr/bin/time", "-v", command], stdin=stdin,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))


def main():
    build()
    with tempfile.NamedTemporaryFile(suffix=".txt") as typical:
        typical.write(TYPICAL_INPUT)
        typical.flush()
        rows = []
        for command in (PROGRAM, TRUE):
            rows.append((os.path.basename(command),
                         instructions(command, typical.name),
                         median_wall_seconds(command, typical.name),
                         peak_resident_kib(command, typical.name)))

    print(f"{'':10} {'instructions':>13} {'median wall':>12} {'peak RSS':>10}")
    for name, count, seconds, kib in rows:
        print(f"{name:10} {count:13,} {seconds * 1e6:9.0f} us {kib:7} KiB")
    (_, program_count, program_seconds, program_kib), (_, true_count, true_seconds, true_kib) = rows
    print(f"{'ratio':10} {program_count / true_count:12.2f}x {program_seconds / true_seconds:11.2f}x"
          f" {program_kib / true_kib:9.2f}x")
    print(f"({RUNS} runs each for the wall time)")


if __name__ == "__main__":
    main()
