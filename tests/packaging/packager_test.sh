#!/bin/sh
# Builds the source package as a packager would without the suite: sbuild
# in a clean chroot with DEB_BUILD_OPTIONS=nocheck and the nocheck build
# profile. CMake must use every setting of debian/rules, the suite must
# not run, GoogleTest and MPFR must not be installed, and the program must
# still be hardened by dpkg-buildflags. The .deb must be the release's,
# byte for byte, as a build profile may not change a package's contents.
# Usage: packager_test.sh DSC CHROOT_TARBALL WORK_DIRECTORY RELEASE_DEB
check="packager_test"
. "$(dirname "$0")/check.sh"
dsc=$1 tarball=$2 work=$3 release_deb=$4

rm -rf "$work"
mkdir -p "$work"
cd "$work"
# The chroot keeps the caller's umask, which must be a system's for apt.
umask 022
DEB_BUILD_OPTIONS=nocheck sbuild --chroot-mode=unshare --chroot="$tarball" --dist=unstable \
  --profiles=nocheck --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
  --build-dir="$work" "$dsc" >"$work/sbuild.out" 2>&1 ||
  fail "sbuild failed: $(tail -n 40 "$work/sbuild.out")"
log=$(ls "$work"/piecewise_*_amd64.build)
grep -q -- '-DBUILD_TESTING=OFF' "$log" || fail "BUILD_TESTING is not OFF"
configured_cleanly_by_debhelper "$log"
grep -q 'tests passed' "$log" && fail "the suite ran with nocheck"
grep '^Package versions:' "$log" | grep -Eq ' lib(gtest|mpfr)-dev_' && fail "GoogleTest or MPFR was installed"

deb=$(ls "$work"/piecewise_*_amd64.deb)
cmp -s "$deb" "$release_deb" || fail "the .deb built without the suite is not the release's $release_deb"
dpkg-deb -x "$deb" "$work/root"
# By dpkg-buildflags alone, as the package builds with the project's own
# hardening off.
hardened "$work/root/usr/bin/piecewise"
compiled_with "$log" -fstack-clash-protection -fcf-protection
