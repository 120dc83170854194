#!/usr/bin/env python3
"""Measures piecewise on large inputs: a 200 MB first line, 200 MB of white
space before the day, a day of 100 MB of zeros then 7, and a real number of
4096 characters. For each it prints the wall time (best of a few runs), the
throughput and the peak resident memory, next to `cat` on the same file as
the floor, and, where it compares, a plain C program that reads the same
bytes with a getchar loop or with scanf."""

import os
import subprocess
import tempfile
import time

from measure import build, peak_resident_kib, require

RUNS = 5
MB = 1000 * 1000
# The tools it needs, whose packages .ci/packages --which names.
TOOLS = ["cmake", "ninja", "cc", "cat", "/usr/bin/time"]

# Reference readers: what a plain C program costs on the same bytes.
REFERENCES = {
    "getchar loop": "#include <stdio.h>\n"
                    "int main(void) { int c; while ((c = getchar()) != EOF && c != '\\n') {}"
                    " return 0; }\n",
    "scanf %i": "#include <stdio.h>\n"
                "int main(void) { int c, m; while ((c = getchar()) != EOF && c != '\\n') {}"
                " return scanf(\"%i\", &m) == 1 ? 0 : 1; }\n",
}


def compile_references(directory):
    programs = {}
    for name, source in REFERENCES.items():
        stem = os.path.join(directory, name.replace(" ", "_").replace("%", ""))
        with open(stem + ".c", "w") as out:
            out.write(source)
        subprocess.run(["cc", "-O2", "-o", stem, stem + ".c"], check=True)
        programs[name] = stem
    return programs


def write_inputs(directory):
    """The four inputs, each a file; written in chunks to keep this script small."""
    chunk = 1 << 20

    def write(name, parts):
        path = os.path.join(directory, name)
        with open(path, "wb") as out:
            for byte, count in parts:
                while count > 0:
                    n = min(count, chunk)
                    out.write(byte * n)
                    count -= n
        return path

    return [
        ("200 MB first line", write("line", [(b"x", 200 * MB), (b"\n7\n6.5\n", 1)]),
         "getchar loop"),
        ("200 MB of white space", write("space", [(b"M\n", 1), (b" ", 200 * MB), (b"7\n6.5\n", 1)]),
         "scanf %i"),
        ("100 MB of zeros, then 7", write("zeros", [(b"M\n", 1), (b"0", 100 * MB), (b"7\n6.5\n", 1)]),
         "scanf %i"),
        ("4096-character real number",
         write("real", [(b"M\n7\n", 1), (b"0", 4093), (b"6.5\n", 1)]), None),
    ]


def best_wall_seconds(command, input_path):
    best = None
    for _ in range(RUNS):
        with open(input_path, "rb") as stdin:
            start = time.perf_counter()
            subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def main():
    require(TOOLS)
    program = build("release")
    print(f"{'input':28} {'program':14} {'wall':>9} {'MB/s':>8} {'peak RSS':>10}")
    with tempfile.TemporaryDirectory() as directory:
        references = compile_references(directory)
        for title, path, reference in write_inputs(directory):
            size = os.path.getsize(path)
            commands = [("piecewise", [program]), ("cat", ["cat"])]
            if reference:
                commands.append((reference, [references[reference]]))
            for name, command in commands:
                seconds = best_wall_seconds(command, path)
                kib = peak_resident_kib(command, path)
                print(f"{title:28} {name:14} {seconds * 1e3:6.1f} ms {size / MB / seconds:8.0f}"
                      f" {kib:6} KiB")
                title = ""
    print(f"(best of {RUNS} runs; MB is 10^6 bytes)")


if __name__ == "__main__":
    main()
