#!/bin/sh
# Runs the end-to-end suites (dialogue, terminal and robustness) against
# a program as shipped in ARTIFACT, the file PROGRAM, which COMMAND starts
# (PROGRAM itself, or a runner's words and its path): a build of the
# suites alone from SOURCE_DIRECTORY, told the command by
# PIECEWISE_TEST_PROGRAM, whose every test must pass. Then the same run
# with PROGRAM swapped for itself with one word of its report changed
# must fail: else the run tests some other program, or nothing.
# Usage: suites_as_shipped.sh ARTIFACT SOURCE_DIRECTORY WORK_DIRECTORY CMAKE
#        PROGRAM COMMAND...
check="suites_as_shipped"
. "$(dirname "$0")/check.sh"
artifact=$(basename "$1") source=$2 work=$3 cmake=$4 program=$5
shift 5
ctest=$(dirname "$cmake")/ctest
build=$work/build
rm -rf "$work"
mkdir -p "$work"

command=$(printf '%s;' "$@")
"$cmake" -S "$source" -B "$build" -G Ninja -D BUILD_TESTING=ON \
  -D "PIECEWISE_TEST_PROGRAM=${command%;}" >"$work/configure.log" 2>&1 ||
  fail "the suites do not configure: $(tail -n 20 "$work/configure.log")"
configured_cleanly "$work/configure.log"
"$cmake" --build "$build" --target tests/all >"$work/build.log" 2>&1 ||
  fail "the suites do not build: $(tail -n 20 "$work/build.log")"

"$ctest" --test-dir "$build" --output-on-failure --no-tests=error >"$work/shipped.log" 2>&1 ||
  fail "$artifact: its program fails the end-to-end suites: $(tail -n 40 "$work/shipped.log")"
count=$(suite_ran "$work/shipped.log")
echo "$artifact: $count end-to-end tests passed, as shipped ($*)"

# One failure is the proof: the run stops there.
cp "$program" "$work/shipped"
one_word_changed "$work/shipped" "$program"
status=0
"$ctest" --test-dir "$build" --no-tests=error --stop-on-failure >"$work/one_word.log" 2>&1 ||
  status=$?
cp "$work/shipped" "$program"
[ "$status" -ne 0 ] || fail "$artifact: its program with Day(m) made Tag(m) passes the suites"
failed=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\).* (Failed)$/\1/p' "$work/one_word.log" | head -n 1)
[ -n "$failed" ] || fail "$artifact with Day(m) made Tag(m): no test failed: $(tail -n 20 "$work/one_word.log")"
echo "$artifact with Day(m) made Tag(m): fails $failed"
