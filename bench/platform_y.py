#!/usr/bin/env python3
"""Measures how often y's report differs from x86-64 glibc's on the
platforms whose libm is not glibc's: Windows (MinGW-w64's cos and pow, run
under Wine), 32-bit x86 (x87 arithmetic and its own libm) and WebAssembly
(WASI's libc, musl's libm, run under Node.js's WASI). One small
program prints "%f" of evaluate_y for 200,000 pairs (m, b) drawn with a
fixed seed, days of every size and b in and around every range; each
platform's lines are compared with the native ones, by size of the day."""

import os
import subprocess
import sys
import tempfile

from measure import ROOT, require

PAIRS = 200000
# Each tool and the Debian package that has it.
TOOLS = {"g++": "g++", "x86_64-w64-mingw32-g++-posix": "g++-mingw-w64-x86-64-posix",
         "i686-linux-gnu-g++": "g++-i686-linux-gnu", "wine": "wine",
         "clang++": "clang and wasi-libc libc++-14-dev-wasm32", "node": "nodejs"}
WASI_RUNNER = os.path.join(ROOT, "web", "piecewise-wasi.mjs")

PRINTER = r"""
#include <cmath>
#include <cstdio>
#include <random>
#include "piecewise.hpp"
int main() {
  std::mt19937 random(7);
  const float bs[] = {6.5F, 7.25F, 8.9F, 5.01F, 10.5F, 12.0F, 15.5F, 19.9F, 26.0F, 30.0F, 34.9F};
  for (int i = 0; i < PAIRS; ++i) {
    int m = 0;
    switch (i % 4) {
      case 0: m = static_cast<int>(random() % 100) - 50; break;
      case 1: m = static_cast<int>(random() % 20000) - 10000; break;
      case 2: m = static_cast<int>(random() % 20000000) - 10000000; break;
      default: m = static_cast<int>(random()); break;
    }
    float b = bs[random() % 11];
    if (i % 3 == 0) b = std::nextafter(b, 100.0F) + static_cast<float>(random() % 1000) / 1000.0F;
    const double y = evaluate_y(m, b);
    std::printf(std::isnan(y) ? "%d %a nan\n" : "%d %a %f\n", m, static_cast<double>(b), y);
  }
}
"""

# How each platform's program is built, and the command that runs it.
PLATFORMS = {
    "x86-64 glibc": (["g++"], []),
    "Windows, MinGW-w64": (["x86_64-w64-mingw32-g++-posix", "-static"], ["wine"]),
    "32-bit x86 glibc": (["i686-linux-gnu-g++", "-static"], []),
    "WebAssembly, WASI": (["clang++", "--target=wasm32-wasi", "-fno-exceptions"],
                          ["node", WASI_RUNNER]),
}
SIZES = [("|m| < 10^4", 1e4), ("|m| < 10^8", 1e8), ("|m| >= 10^8", float("inf"))]


def lines_of(directory, name, compiler, runner):
    source = os.path.join(directory, "printer.cpp")
    # The runner takes a program by its .wasm.
    suffix = ".wasm" if runner[:1] == ["node"] else ".exe"
    program = os.path.join(directory, name.split(",")[0].replace(" ", "_") + suffix)
    subprocess.run(compiler + ["-std=c++20", "-O2", f"-DPAIRS={PAIRS}",
                               "-I", os.path.join(ROOT, "src"), source,
                               os.path.join(ROOT, "src", "piecewise.cpp"), "-o", program],
                   check=True)
    environment = dict(os.environ, WINEPREFIX=os.path.join(directory, "wine"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    done = subprocess.run(runner + [program], env=environment, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, check=True)
    return done.stdout.decode().replace("\r\n", "\n").splitlines()


def size_of(line):
    m = abs(int(line.split()[0]))
    return next(name for name, bound in SIZES if m < bound)


def main():
    require(TOOLS)
    with tempfile.TemporaryDirectory() as directory:
        with open(os.path.join(directory, "printer.cpp"), "w") as out:
            out.write(PRINTER)
        results = {name: lines_of(directory, name, compiler, runner)
                   for name, (compiler, runner) in PLATFORMS.items()}
        subprocess.run(["wineserver", "-k"], env=dict(os.environ,
                       WINEPREFIX=os.path.join(directory, "wine")), check=False)
    native = results.pop("x86-64 glibc")
    print(f"{'platform':20} " + " ".join(f"{name:>22}" for name, _ in SIZES))
    for name, lines in results.items():
        counts = {size: [0, 0] for size, _ in SIZES}
        for ours, theirs in zip(native, lines, strict=True):
            count = counts[size_of(ours)]
            count[0] += 1
            count[1] += ours != theirs
        print(f"{name:20} " + " ".join(
            f"{f'{differ} of {total} differ':>22}" for total, differ in counts.values()))
    print(f"({PAIRS} pairs; a line differs when y's \"%f\" does)")


if __name__ == "__main__":
    sys.exit(main())
