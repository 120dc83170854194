#!/bin/sh
# Checks that the release folder holds the artifacts named and SHA256SUMS
# alone, and that SHA256SUMS lists each of them with its sum, as
# sha256sum -c reads it.
# Usage: artifacts_test.sh DIST ARTIFACT...
check="artifacts_test"
. "$(dirname "$0")/check.sh"
dist=$1
shift

expected=$(for artifact in "$@"; do basename "$artifact"; done | sort)
# shellcheck disable=SC2010 # the release's own names, one a line, none odd
found=$(ls "$dist" | grep -vx SHA256SUMS) || true
[ "$found" = "$expected" ] || fail "$dist holds $found"
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS")
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists $listed"
cd "$dist"
sha256sum -c --strict SHA256SUMS || fail "a sum does not match"
