#!/bin/sh
# Builds the program as a Debian packager would: the release's tarball
# unpacked, a minimal debian/ in it, dpkg-buildpackage, and lintian and
# hardening-check on the result. With "check", dh_auto_test must run the
# suite and see it pass; with "nocheck", the package builds without the
# suite and without GoogleTest.
# Usage: packager_test.sh TARBALL WORK_DIRECTORY check|nocheck
check="packager_test (${3:-})"
. "$(dirname "$0")/check.sh"
tarball=$1 work=$2 mode=$3

rm -rf "$work"
mkdir -p "$work/piecewise"
tar -C "$work/piecewise" --strip-components=1 -xzf "$tarball"
cd "$work/piecewise"

mkdir -p debian/source
echo '3.0 (native)' >debian/source/format
cp packaging/changelog debian/changelog
cp packaging/copyright debian/copyright
cat >debian/control <<'EOF'
Source: piecewise
Section: math
Priority: optional
Maintainer: The piecewise authors <piecewise@example.org>
Build-Depends: debhelper-compat (= 13), cmake, ninja-build, g++, libgtest-dev <!nocheck>
Standards-Version: 4.6.2
Rules-Requires-Root: no

Package: piecewise
Architecture: any
Depends: ${shlibs:Depends}, ${misc:Depends}
Description: report a month, a day and a real number with y(m, b)
 piecewise reads a line of text (the month), a whole number m (the day) and
 a real number b from standard input, and writes a report of them with the
 value of a piecewise function y(m, b).
EOF
# Hardened by dpkg-buildflags alone, not by the project too.
cat >debian/rules <<'EOF'
#!/usr/bin/make -f
export DEB_BUILD_MAINT_OPTIONS = hardening=+all

%:
	dh $@ --buildsystem=cmake+ninja

override_dh_auto_configure:
	dh_auto_configure -- -DPIECEWISE_HARDEN=OFF \
	  -DBUILD_TESTING=$(if $(filter nocheck,$(DEB_BUILD_OPTIONS)),OFF,ON)
EOF
chmod +x debian/rules

log=$work/build.log
if [ "$mode" = nocheck ]; then
  DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b -Pnocheck >"$log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$log")"
  grep -q 'tests passed' "$log" && fail "the suite ran with nocheck"
  cache=$(find . -name CMakeCache.txt)
  grep -q '^BUILD_TESTING:BOOL=OFF' "$cache" || fail "BUILD_TESTING is not OFF"
  grep -q '^GTest_DIR' "$cache" && fail "GoogleTest was looked for"
else
  dpkg-buildpackage -us -uc -b >"$log" 2>&1 ||
    fail "dpkg-buildpackage failed: $(tail -n 40 "$log")"
  # ctest's summary, after dh_auto_test and before the next step.
  sed -n '/dh_auto_test/,/dh_prep/p' "$log" | grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' ||
    fail "dh_auto_test did not pass the suite: $(tail -n 40 "$log")"
fi

deb=$work/piecewise_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/piecewise
[ -x "$binary" ] || fail "no /usr/bin/piecewise in $deb"
hardening=$(hardening-check "$binary" || true)
for property in "Position Independent Executable" "Stack protected" \
  "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
  printf '%s\n' "$hardening" | grep -q "^ $property: yes" ||
    fail "$property: not hardened by dpkg-buildflags: $hardening"
done
lintian --fail-on error "$deb" || fail "lintian reports errors"
