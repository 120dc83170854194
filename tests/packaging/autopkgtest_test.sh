#!/bin/sh
# Runs debian/tests of the source package with autopkgtest, in a chroot of
# the release the .deb is built for, its unshare backend as an unprivileged
# builder would: the end-to-end suites against the installed program, and
# the smoke test. Each must pass, the suites configured with every setting
# given them used, and as many tests run as the same configuration has
# here, built from SOURCE_DIRECTORY. The same run of the suites on the
# .deb with one word of the program's report changed must fail.
# Usage: autopkgtest_test.sh DEB DSC CHROOT_TARBALL WORK_DIRECTORY
#        SOURCE_DIRECTORY CMAKE
check="autopkgtest_test"
. "$(dirname "$0")/check.sh"
deb=$1 dsc=$2 tarball=$3 work=$4 source=$5 cmake=$6
name=$(basename "$deb")
changed=$work/changed
rm -rf "$work"
mkdir -p "$work" "$changed"

# The .deb with its program changed, its md5sums to match.
dpkg-deb -R "$deb" "$changed/tree"
program=$changed/tree/usr/bin/piecewise
cp "$program" "$changed/piecewise"
one_word_changed "$changed/piecewise" "$program"
sum=$(cd "$changed/tree" && md5sum usr/bin/piecewise)
sed -i "s|^[0-9a-f]*  usr/bin/piecewise\$|$sum|" "$changed/tree/DEBIAN/md5sums"
dpkg-deb --root-owner-group -b "$changed/tree" "$changed/$name" >/dev/null

# The tarball holds no apt lists, and Debian 12's autopkgtest makes none
# before it installs the tests' dependencies without --apt-upgrade. Its
# testbed keeps the caller's umask, under which a strict one leaves apt
# unable to read its own keys and /dev/null: a system's is 022. Both runs
# at once, each in a testbed of its own.
umask 022
autopkgtest --apt-upgrade --output-dir="$work/output" "$deb" "$dsc" -- \
  unshare --tarball "$tarball" >"$work/autopkgtest.log" 2>&1 &
shipped=$!
autopkgtest --apt-upgrade --test-name=installed-program --output-dir="$changed/output" \
  "$changed/$name" "$dsc" -- unshare --tarball "$tarball" >"$changed/autopkgtest.log" 2>&1 &
one_word=$!
# The suites configured as debian/tests configures them, here: how many
# tests they have.
build=$work/suites
# shellcheck disable=SC2015 # either step failing is the one failure
"$cmake" -S "$source" -B "$build" -G Ninja -D BUILD_TESTING=ON \
  -D PIECEWISE_TEST_PROGRAM=/usr/bin/piecewise >"$work/suites.log" 2>&1 &&
  "$cmake" --build "$build" --target tests/all >>"$work/suites.log" 2>&1 ||
  fail "the suites do not build here: $(tail -n 20 "$work/suites.log")"
expected=$("$(dirname "$cmake")/ctest" --test-dir "$build" -N | sed -n 's/^Total Tests: //p')
status=0
wait "$shipped" || status=$?
changed_status=0
wait "$one_word" || changed_status=$?

[ "$status" -eq 0 ] || fail "autopkgtest exited with $status: $(tail -n 40 "$work/autopkgtest.log")"
summary=$work/output/summary
cat "$summary"
grep -Eq '^installed-program +PASS$' "$summary" || fail "the installed program's suite did not pass"
grep -Eq '^command1 +PASS \(superficial\)$' "$summary" || fail "the smoke test did not pass"
configured_cleanly "$work/output/log"
count=$(suite_ran "$work/output/installed-program-stdout")
[ "$count" -eq "$expected" ] ||
  fail "$name: installed-program ran $count tests, where its configuration has $expected"
echo "$name: $count end-to-end tests passed against /usr/bin/piecewise, as installed"

[ "$changed_status" -ne 0 ] || fail "$name with Day(m) made Tag(m): installed-program passes"
grep -Eq '^installed-program +FAIL' "$changed/output/summary" ||
  fail "$name with Day(m) made Tag(m): $(cat "$changed/output/summary")"
failed=$(grep -E 'tests failed out of' "$changed/output/installed-program-stdout") ||
  fail "$name with Day(m) made Tag(m): its suites did not run: $(tail -n 40 "$changed/autopkgtest.log")"
echo "$name with Day(m) made Tag(m): installed-program FAIL, $failed"
