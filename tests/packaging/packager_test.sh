#!/bin/sh
# Builds the program as a Debian packager would: a minimal debian/ in a copy
# of the sources, dpkg-buildpackage, and lintian on the result. With
# "check", dh_auto_test must run the suite and see it pass; with "nocheck",
# the package builds without the suite and without GoogleTest.
# Usage: packager_test.sh SOURCE_DIRECTORY WORK_DIRECTORY check|nocheck
set -eu
source=$1 work=$2 mode=$3

fail() {
  echo "packager_test ($mode): $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/piecewise"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/piecewise" -xf -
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
cat >debian/rules <<'EOF'
#!/usr/bin/make -f
%:
	dh $@ --buildsystem=cmake+ninja

override_dh_auto_configure:
	dh_auto_configure -- -DBUILD_TESTING=$(if $(filter nocheck,$(DEB_BUILD_OPTIONS)),OFF,ON)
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
  # No flag twice, though dpkg-buildflags and the build both harden.
  for step in ' -c .*/src/main\.cpp$' ' -o piecewise '; do
    line=$(grep -- "$step" "$log") || fail "no line$step in the log"
    twice=$(printf '%s\n' "$line" | tr ' ' '\n' | grep -E '^-(f|D|Wl,|pie)' | sort | uniq -d)
    [ -z "$twice" ] || fail "given twice: $twice"
  done
fi

deb=$work/piecewise_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
dpkg-deb -c "$deb" | grep -q ' \./usr/bin/piecewise$' || fail "no /usr/bin/piecewise in $deb"
lintian --fail-on error "$deb" || fail "lintian reports errors"
