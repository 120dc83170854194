#!/bin/sh
# Checks the release's source tarball: every file under piecewise-VERSION/,
# the RPM recipe written for VERSION among them,
# owned by root, with the modes of neither the packer's umask nor its
# clone, dated the release date, no build tree nor git in it; then
# builds it and runs its suite, as a user would, in a folder of its own
# outside the sources, WORK_DIRECTORY/build, which it leaves for the count
# of the suite that the package builds must run (package_suites_test.sh).
# Usage: tarball_test.sh TARBALL RECIPE VERSION SOURCE_DATE_EPOCH CMAKE CTEST
#        WORK_DIRECTORY
check="tarball_test"
. "$(dirname "$0")/check.sh"
tarball=$1 recipe_name=$2 version=$3 epoch=$4 cmake=$5 ctest=$6 work=$7
export TZ=UTC

[ -f "$tarball" ] || fail "no $tarball"
top=piecewise-$version
listing=$(tar -tvzf "$tarball" --numeric-owner)
names=$(printf '%s\n' "$listing" | awk '{ print $6 }')
printf '%s\n' "$names" | grep -v "^$top/" && fail "members outside $top/"
printf '%s\n' "$names" | grep -E "^$top/(build|\.git)(/|\$)" && fail "a build tree or git in it"
for file in CMakeLists.txt CMakePresets.json LICENSE NEWS.md README.md src/main.cpp; do
  printf '%s\n' "$names" | grep -qx "$top/$file" || fail "no $file"
done
# The RPM recipe that the release wrote, every fact of it filled in.
printf '%s\n' "$names" | grep -qx "$top/$recipe_name" || fail "no $recipe_name"
recipe=$(tar -xzOf "$tarball" "$top/$recipe_name")
printf '%s\n' "$recipe" | grep -qx "Version: *$version" || fail "$recipe_name is not of $version"
printf '%s\n' "$recipe" | grep -n '@[A-Z_]*@' && fail "$recipe_name has a fact left out"
modes=$(printf '%s\n' "$listing" | awk '{ print $1 }' | sort -u)
[ "$modes" = "$(printf -- '-rw-r--r--\n-rwxr-xr-x')" ] || fail "modes: $modes"
stamp=$(date -d "@$epoch" '+%F %H:%M')
printf '%s\n' "$listing" | awk -v stamp="$stamp" '$2 != "0/0" || $4 " " $5 != stamp' | grep . &&
  fail "members not root's or not dated $stamp"

rm -rf "$work"
mkdir -p "$work"
tar -C "$work" -xzf "$tarball"
# shellcheck disable=SC2015 # either step failing is the one failure
"$cmake" -S "$work/$top" -B "$work/build" -D BUILD_TESTING=ON >"$work/build.log" 2>&1 &&
  "$cmake" --build "$work/build" --parallel 4 >>"$work/build.log" 2>&1 ||
  fail "the tarball does not build: $(tail -n 20 "$work/build.log")"
(cd "$work/build" && "$ctest" --output-on-failure --no-tests=error) ||
  fail "the tarball's suite fails"
