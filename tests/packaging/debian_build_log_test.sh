#!/bin/sh
# Checks sbuild's log of the release's .deb: CMake used every setting
# debian/rules gave it, dh_auto_test ran the suite and saw it pass, blhc
# finds every compiler and linker call hardened with dpkg-buildflags'
# flags, and every compile line of the program has stack clash and
# control-flow protection, which debian/rules adds where dpkg-buildflags
# lacks them.
# Usage: debian_build_log_test.sh BUILD_LOG
check="debian_build_log_test"
. "$(dirname "$0")/check.sh"
log=$1

[ -f "$log" ] || fail "no $log"
configured_cleanly_by_debhelper "$log"
# ctest's summary, after dh_auto_test and before the next step.
sed -n '/dh_auto_test/,/dh_prep/p' "$log" |
  grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' ||
  fail "dh_auto_test did not pass the suite"
# --debian: CMake adds -fPIE itself, which plain blhc takes for a missing
# PIE flag; Debian's own build logs are read with it.
blhc --debian --all "$log" || fail "blhc reports flags missing"
compiled_with "$log" -fstack-clash-protection -fcf-protection
