#!/bin/sh
# Runs every example of README.md and of the manual's EXAMPLES, a line
# "$ printf '...' | piecewise" and the lines shown after it, with PROGRAM
# as piecewise, and fails unless it writes what the example shows, byte
# for byte, with the status that this implies. A report is standard
# output, after the bell that a terminal does not show, with status 0; a
# diagnostic ("piecewise: ...") is standard error, with nothing on
# standard output and status 1. What is shown ends with a line feed but
# where the document says it does not: in README.md by the next prompt,
# "$", after it; in the manual, which shows no prompt, for a report, as its
# OUTPUT says. The manual is read as mandoc shows it, and the report that
# its OUTPUT shows, each placeholder any text on its line, must be that of
# each of its examples (examples.awk).
# Usage: examples_test.sh PROGRAM README MANUAL WORK_DIRECTORY
check="examples_test"
. "$(dirname "$0")/check.sh"
program=$1 readme=$2 manual=$3 work=$4
rm -rf "$work"
mkdir -p "$work"

# The examples of the document NAME, read from standard input, into
# WORK_DIRECTORY/NAME.N.*; prints what it cannot run.
extract() {
  awk -v document="$1" -v prefix="$work/$1" -f "$(dirname "$0")/examples.awk"
}

unreadable=$(
  extract README.md <"$readme"
  # mandoc strikes each bold letter over itself, and each placeholder's
  # over an underscore: the placeholders become \001, the rest plain.
  backspace=$(printf '\b') placeholder=$(printf '\001')
  mandoc -Tascii "$manual" |
    sed -e "s/\(_$backspace.\)\{1,\}/$placeholder/g" -e "s/.$backspace//g" | extract piecewise.1
)
[ -z "$unreadable" ] || fail "$unreadable"

failed=0 run=0
for example in "$work"/*.format; do
  example=${example%.format} run=$((run + 1))
  format=$(cat "$example.format")
  status=0
  # shellcheck disable=SC2059 # the example's own format, run as it is
  printf "$format" | "$program" >"$example.written-out" 2>"$example.written-err" || status=$?
  echo "$status" >"$example.written-status"
  for stream in out:output err:error status:status; do
    if ! diff -u "$example.${stream%:*}" "$example.written-${stream%:*}" >"$example.diff"; then
      printf '%s: its %s is not what it shows (-shown +written):\n' "$(cat "$example.example")" \
        "${stream#*:}" >&2
      cat -v "$example.diff" >&2
      failed=$((failed + 1))
    fi
  done
done
[ "$failed" -eq 0 ] || fail "the examples show what $program does not write ($failed streams)"
echo "$run examples run"
