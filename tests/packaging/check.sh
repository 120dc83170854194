# shellcheck shell=sh
# What every check of the release shares, sourced by each: it stops at the
# first error, in the C locale, and fail names the check that failed.
# The sourcing script sets check, its name in the messages, first.
set -eu
export LC_ALL=C

fail() {
  echo "${check:?}: $*" >&2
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
