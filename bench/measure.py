"""What the benchmarks share: the tools they need, the builds they measure
and the peak resident memory of a run."""

import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def require(tools):
    """Exits, naming each missing tool with the Debian package that has it
    (.ci/packages --which), unless every tool of the list tools is found."""
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        packages = subprocess.run(["bash", os.path.join(ROOT, ".ci", "packages"), "--which",
                                   *missing], stdout=subprocess.PIPE, text=True)
        if packages.returncode:
            sys.exit(packages.returncode)
        sys.exit(f"{os.path.basename(sys.argv[0])} needs " + ", ".join(
            f"{tool} (Debian package {package})"
            for tool, package in zip(missing, packages.stdout.split())))


def build(preset):
    """Builds the program with the configure and build presets named preset,
    and returns its path. The build's messages go to standard error."""
    for command in (["cmake", "--preset", preset],
                    ["cmake", "--build", "--preset", preset, "--target", "piecewise"]):
        subprocess.run(command, cwd=ROOT, stdout=sys.stderr, check=True)
    return os.path.join(ROOT, "build", preset, "piecewise")


def peak_resident_kib(command, input_path):
    """Peak resident memory of one run of command (a list) on the file
    input_path, as /usr/bin/time -v reports it."""
    with open(input_path, "rb") as stdin:
        done = subprocess.run(["/usr/bin/time", "-v"] + command, stdin=stdin,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
    return int(re.search(rb"Maximum resident set size \(kbytes\): (\d+)", done.stderr).group(1))
