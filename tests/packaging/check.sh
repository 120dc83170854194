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
