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
