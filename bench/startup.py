#!/usr/bin/env python3
"""Measures what one run of piecewise costs, for the dynamically and the
statically linked build, next to the same program in plain C (reference.c,
hardened as Debian's dpkg-buildflags hardens with hardening=+all) and to
/bin/true, the cheapest process there is: instructions (callgrind), median
wall time and peak resident memory, all on the typical input March, 7, 6.5."""

import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

from measure import ROOT, build, peak_resident_kib, require

BUILDS = {"piecewise": "release", "static": "static"}
TRUE = "/bin/true"
TYPICAL_INPUT = b"March\n7\n6.5\n"
RUNS = 1000
# The tools it needs, whose packages .ci/packages --which names.
TOOLS = ["cmake", "ninja", "valgrind", "/usr/bin/time", "cc", "dpkg-buildflags"]


def build_reference():
    """Builds reference.c with Debian's hardened flags, and returns its path."""
    environment = dict(os.environ, DEB_BUILD_MAINT_OPTIONS="hardening=+all")
    flags = []
    for kind in ("CPPFLAGS", "CFLAGS", "LDFLAGS"):
        flags += subprocess.run(["dpkg-buildflags", "--get", kind], env=environment,
                                capture_output=True, text=True, check=True).stdout.split()
    output = os.path.join(ROOT, "build", "bench", "reference")
    os.makedirs(os.path.dirname(output), exist_ok=True)
    subprocess.run(["cc", *flags, "-o", output, os.path.join(ROOT, "bench", "reference.c"), "-lm"],
                   check=True)
    return output


def instructions(command, input_path):
    """Instructions executed in one run, as callgrind counts them."""
    with open(input_path, "rb") as stdin:
        done = subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", command],
            stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(rb"Collected : (\d+)", done.stderr).group(1))


def median_wall_seconds(command, input_path):
    """Median of RUNS runs, each started with posix_spawn to keep the
    measuring process's own cost small and the same for every command."""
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


def main():
    require(TOOLS)
    commands = [(name, build(preset)) for name, preset in BUILDS.items()]
    commands += [("reference", build_reference()), ("true", TRUE)]
    with tempfile.NamedTemporaryFile(suffix=".txt") as typical:
        typical.write(TYPICAL_INPUT)
        typical.flush()
        rows = [(name, instructions(command, typical.name),
                 median_wall_seconds(command, typical.name),
                 peak_resident_kib([command], typical.name)) for name, command in commands]

    _, reference_count, _, _ = rows[-2]
    _, true_count, true_seconds, true_kib = rows[-1]
    print(f"{'':10} {'instructions':>13} {'median wall':>12} {'peak RSS':>10}"
          f"   ratio to true   instructions to reference")
    for name, count, seconds, kib in rows:
        print(f"{name:10} {count:13,} {seconds * 1e6:9.0f} us {kib:7} KiB"
              f"   {count / true_count:.2f}x {seconds / true_seconds:.2f}x {kib / true_kib:.2f}x"
              f"   {count / reference_count:.3f}x")
    print(f"({RUNS} runs each for the wall time)")


if __name__ == "__main__":
    main()
