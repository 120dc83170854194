#!/bin/sh
# Runs lintian, with every tag it has, on what sbuild made and on the
# source package: no tag may show but those the package overrides, each
# with its reason (packaging/debian/source/lintian-overrides and
# packaging/debian/piecewise.lintian-overrides).
# Usage: lintian_test.sh CHANGES DSC DEB
check="lintian_test"
. "$(dirname "$0")/check.sh"

for file; do
  [ -f "$file" ] || fail "no $file"
done
output=$(lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on none "$@") || fail "lintian failed: $output"
printf '%s\n' "$output"
# O: an overridden tag; N: its explanation. Debian 12's lintian knows no
# policy later than the package's, and so no use for the override of
# out-of-date-standards-version, which Debian 13's has.
tags=$(printf '%s\n' "$output" | grep -Ev '^(O|N): |^$' |
  grep -v '^I: piecewise source: unused-override out-of-date-standards-version') || true
[ -z "$tags" ] || fail "tags not overridden: $tags"
