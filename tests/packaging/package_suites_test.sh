#!/bin/sh
# Checks that each package build, whose LOG is given, ran the whole suite:
# as many tests as the build of the release's tarball by itself has
# (SUITE_BUILD, the Tarball test's), none left out for want of a build
# dependency, and all passed.
# Usage: package_suites_test.sh SUITE_BUILD CTEST LOG...
check="package_suites_test"
. "$(dirname "$0")/check.sh"
build=$1 ctest=$2
shift 2

expected=$("$ctest" --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
[ -n "$expected" ] || fail "no suite in $build"
for log; do
  [ -f "$log" ] || fail "no $log"
  count=$(suite_ran "$log")
  [ "$count" -eq "$expected" ] || fail "$log: the suite ran $count tests of $expected"
  echo "$(basename "$log"): $count tests of the suite's $expected"
done
