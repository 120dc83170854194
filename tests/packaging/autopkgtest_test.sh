#!/bin/sh
# Runs debian/tests of the source package with autopkgtest, in a chroot of
# the release the .deb is built for, its unshare backend as an unprivileged
# builder would: the behaviour suite against the installed program, and the
# smoke test. Each must pass.
# Usage: autopkgtest_test.sh DEB DSC CHROOT_TARBALL WORK_DIRECTORY
check="autopkgtest_test"
. "$(dirname "$0")/check.sh"
deb=$1 dsc=$2 tarball=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
# The tarball holds no apt lists, and Debian 12's autopkgtest makes none
# before it installs the tests' dependencies without --apt-upgrade. Its
# testbed keeps the caller's umask, under which a strict one leaves apt
# unable to read its own keys and /dev/null: a system's is 022.
status=0
umask 022
autopkgtest --apt-upgrade --output-dir="$work/output" "$deb" "$dsc" -- \
  unshare --tarball "$tarball" >"$work/autopkgtest.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "autopkgtest exited with $status: $(tail -n 40 "$work/autopkgtest.log")"
summary=$work/output/summary
cat "$summary"
grep -Eq '^installed-program +PASS$' "$summary" || fail "the installed program's suite did not pass"
grep -Eq '^command1 +PASS \(superficial\)$' "$summary" || fail "the smoke test did not pass"
