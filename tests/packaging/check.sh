# shellcheck shell=sh
# What every check of the release shares, sourced by each: it stops at the
# first error, in the C locale, and fail names the check that failed.
# The sourcing script sets check, its name in the messages, first.
set -eu
export LC_ALL=C

fail() {
  printf '%s\n' "${check:?}: $*" >&2
  exit 1
}

# Fails unless hardening-check finds the program hardened as Debian hardens
# with hardening=+all. Stack clash and control-flow protection are shown, not
# required: they depend on the frames and on the C library.
hardened() {
  hardening=$(hardening-check "$1" || true)
  printf '%s\n' "$hardening"
  for property in "Position Independent Executable" "Stack protected" \
    "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
    printf '%s\n' "$hardening" | grep -q "^ $property: yes" || fail "$property: not hardened"
  done
}

# Fails unless every compile line of the program's sources in LOG (a build
# log, or a compile_commands.json) has each FLAG after it: what the
# program cannot show of itself, such as stack clash protection, which
# hardening-check finds only in frames large enough to probe.
compiled_with() {
  log=$1
  shift
  lines=$(grep -E -- ' -c [^ ]*src/[a-z_]+\.cpp' "$log") ||
    fail "$log: no compile line of the program's sources"
  for flag; do
    printf '%s\n' "$lines" | grep -vF -- " $flag " && fail "$log: a compile line without $flag"
  done
  echo "compiled with $*: $(printf '%s\n' "$lines" | wc -l) lines"
}

# Prints the x86-64 control-flow protection that PROGRAM is marked for
# (readelf -n), and fails unless it has IBT and SHSTK where the C
# library's start files have them: ld marks a program only if every object
# is marked, and Debian 12's start files are not.
control_flow() {
  marks=$(readelf -n "$1" | sed -n 's/^ *Properties: x86 feature: //p')
  echo "control-flow protection: ${marks:-none}"
  case $marks in *IBT*SHSTK* | *SHSTK*IBT*) return 0 ;; esac
  for start in Scrt1.o crti.o crtn.o; do
    readelf -n "/usr/lib/x86_64-linux-gnu/$start" | grep -q 'x86 feature: IBT, SHSTK' || return 0
  done
  fail "not marked for IBT and SHSTK, though the C library's start files are"
}

# Fails if CMake, configuring in the log LOG, said that it did not use a
# variable given on its command line, but for those ALLOWED (a build
# system's own, given to every project): a setting that the project no
# longer reads would then be left out unseen.
configured_cleanly() {
  log=$1
  shift
  unused=$(awk '/Manually-specified variables were not used by the project:/ { listed = 1; next }
    listed && /^ *$/ { if (seen) listed = 0; next }
    listed { seen = 1; print $1 }' "$log" | sort -u)
  for allowed; do
    unused=$(printf '%s\n' "$unused" | grep -vx -- "$allowed") || true
  done
  [ -z "$unused" ] || fail "$log: CMake did not use $(printf '%s' "$unused" | tr '\n' ' ')"
}

# Fails if CMake, configuring in sbuild's log LOG, did not use a setting
# that debian/rules gave it. debhelper gives each CMake project settings
# of its own, which this one may not read: those are allowed.
configured_cleanly_by_debhelper() {
  # shellcheck disable=SC2046 # the names, one word each
  configured_cleanly "$1" $(grep -o -- '-D[A-Za-z_]*=' \
    /usr/share/perl5/Debian/Debhelper/Buildsystem/cmake.pm | sed 's/^-D//; s/=$//')
}

# Prints how many tests ctest ran in the part of a LOG its summary ends
# ("... out of N"), failing unless it ran them once and all passed.
suite_ran() {
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$' "$1") ||
    fail "$1: no summary of ctest's"
  [ "$(printf '%s\n' "$summary" | wc -l)" -eq 1 ] || fail "$1: more than one run of ctest"
  case $summary in
    "100% tests passed, 0 tests failed out of "*) ;;
    *) fail "$1: $summary" ;;
  esac
  printf '%s\n' "${summary##* }"
}

# Writes COPY, the program PROGRAM with one word of its report changed, Day
# in "Day(m)" made "Tag": a program that the suites must fail.
one_word_changed() {
  [ "$(grep -ao 'Day(m) %d' "$1" | wc -l)" -eq 1 ] || fail "$1: not one \"Day(m) %d\" in it"
  # GNU sed, in the C locale, reads a binary as bytes.
  sed 's/Day(m) %d/Tag(m) %d/' "$1" >"$2"
  chmod +x "$2"
}

# Fails unless TESTED, a program that the end-to-end suites ran against in
# the workflow WORKFLOW, is there, and its tree's last run of ctest, after
# it was built, passed.
tested_in() {
  run="cmake --workflow --preset $2"
  [ -f "$1" ] || fail "no $1, whose suites a program shipped must have passed: run $run first"
  last=$(dirname "$1")/Testing/Temporary/LastTest.log
  [ -n "$(find "$last" -newer "$1" 2>/dev/null)" ] ||
    fail "$1: no run of its suites since it was built: run $run"
  grep -q '^Test Passed\.' "$last" || fail "$1: its suites' last run, $last, ran nothing: run $run"
  grep -q '^Test Failed\.' "$last" && fail "$1: its suites' last run, $last, failed: run $run"
  return 0
}

# Fails unless SHIPPED, the program in ARTIFACT, is byte for byte TESTED, a
# program that the end-to-end suites ran against in the workflow WORKFLOW,
# and unless the same comparison fails with SHIPPED's report changed by a
# word. COPY is a scratch file.
same_bytes_as_tested() {
  artifact=$(basename "$1") tested=$2 shipped=$3 workflow=$4 copy=$5
  cmp "$tested" "$shipped" ||
    fail "$artifact: its $(basename "$shipped") is not $tested, which the $workflow workflow's suites ran: run it again"
  echo "$artifact: $(basename "$shipped") is, byte for byte, what the $workflow workflow's suites ran"
  one_word_changed "$shipped" "$copy"
  difference=$(cmp "$tested" "$copy") &&
    fail "$artifact with Day(m) made Tag(m): the same as $tested"
  echo "$artifact with Day(m) made Tag(m): $difference"
}
