#!/bin/sh
# Fails unless the benchmarks' yardstick, REFERENCE (bench/reference.c),
# writes what PROGRAM writes on their typical input, the TYPICAL_INPUT of
# STARTUP (bench/startup.py): the same standard output, byte for byte, and
# the same status.
# Usage: reference_test.sh PROGRAM REFERENCE STARTUP WORK_DIRECTORY
check="reference_test"
. "$(dirname "$0")/check.sh"
program=$1 reference=$2 startup=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

# A Python bytes literal of line feeds and printable characters, which
# printf's %b reads as Python does.
input=$(sed -n 's/^TYPICAL_INPUT = b"\(.*\)"$/\1/p' "$startup")
[ -n "$input" ] || fail "$startup: no TYPICAL_INPUT"

# Runs the command NAME on the input, into WORK_DIRECTORY/NAME.*.
run() {
  status=0
  printf '%b' "$input" | "$2" >"$work/$1.out" || status=$?
  echo "$status" >"$work/$1.status"
}

run program "$program"
run reference "$reference"
for stream in out:output status:status; do
  diff -u "$work/program.${stream%:*}" "$work/reference.${stream%:*}" >"$work/diff" || {
    cat -v "$work/diff" >&2
    fail "$reference: its ${stream#*:} on $input is not $program's (-program +reference)"
  }
done
