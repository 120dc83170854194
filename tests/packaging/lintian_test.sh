#!/bin/sh
# Runs lintian, with every tag it has, on what sbuild made and on the
# source package: no tag may show but those the package overrides, each
# with its reason (packaging/debian/source/lintian-overrides).
# Usage: lintian_test.sh CHANGES DSC DEB
check="lintian_test"
. "$(dirname "$0")/check.sh"

for file; do
  [ -f "$file" ] || fail "no $file"
done
output=$(lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on none "$@") || fail "lintian failed: $output"
printf '%s\n' "$output"
# O: an overridden tag; N: its explanation. The package follows the policy
# of Debian 13, the newest release it is built for, which Debian 12's
# lintian does not know: that one tag is shown there, and passes.
tags=$(printf '%s\n' "$output" | grep -Ev '^(O|N): |^$' |
  grep -Ev '^W: piecewise source: newer-standards-version [0-9.]+ \(current is [0-9.]+\)$') ||
  true
[ -z "$tags" ] || fail "tags not overridden: $tags"
