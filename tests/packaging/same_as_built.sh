#!/bin/sh
# Fails unless the program as shipped, which the command after BUILT runs,
# does what BUILT, the build's own program, does on the same input and
# arguments: the same standard output and standard error, byte for byte,
# and the same exit status. The cases: the typical report, a read error
# and the version. What the program writes is the behaviour suite's to
# check; this, that shipping it changed nothing.
# Usage: same_as_built.sh BUILT WORK_DIRECTORY COMMAND...
check="same_as_built"
. "$(dirname "$0")/check.sh"
built=$1 work=$2
shift 2
rm -rf "$work"
mkdir -p "$work"

# Runs the command after NAME, INPUT (printf's %b) and ARGUMENTS, writing
# what it wrote and its status to WORK_DIRECTORY/NAME.*.
run() {
  name=$1 input=$2 arguments=$3
  shift 3
  status=0
  # shellcheck disable=SC2086 # the arguments, one word each
  printf '%b' "$input" | "$@" $arguments >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}

while IFS='|' read -r input arguments; do
  run built "$input" "$arguments" "$built"
  [ -s "$work/built.out" ] || [ -s "$work/built.err" ] || fail "$built wrote nothing"
  run shipped "$input" "$arguments" "$@"
  for stream in out:output err:error status:status; do
    cmp "$work/built.${stream%:*}" "$work/shipped.${stream%:*}" ||
      fail "$* $arguments <'$input': its ${stream#*:} is not that of $built"
  done
done <<'CASES'
March\n7\n6.5\n|
March\nseven\n6.5\n|
|--version
CASES
