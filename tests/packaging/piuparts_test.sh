#!/bin/sh
# Installs, removes and purges the .deb with piuparts in a minimal chroot
# of the release it is built for, which must be left as it was.
# Usage: piuparts_test.sh DEB CHROOT_TARBALL RELEASE WORK_DIRECTORY
check="piuparts_test"
. "$(dirname "$0")/check.sh"
deb=$1 tarball=$2 release=$3 work=$4

rm -rf "$work"
mkdir -p "$work"
# The chroot keeps the caller's umask, which must be a system's for apt.
umask 022
piuparts --basetgz="$tarball" --distribution="$release" --tmpdir="$work" \
  --log-file="$work/piuparts.log" "$deb" >/dev/null 2>&1 ||
  fail "piuparts failed: $(tail -n 40 "$work/piuparts.log")"
grep -q 'PASS: All tests' "$work/piuparts.log" || fail "piuparts did not pass: $(tail -n 20 "$work/piuparts.log")"
