#!/bin/sh
# Makes the release again from the release's own tarball, in another
# directory, at a clock 40 days on, in another time zone, under another
# umask and with no SOURCE_DATE_EPOCH from the caller, and checks that every
# artifact is the same bytes as the release's: the tarball holds all a
# release needs.
# Usage: reproducible_test.sh TARBALL DIST CMAKE
check="reproducible_test"
. "$(dirname "$0")/check.sh"
tarball=$1 dist=$2 cmake=$3

[ -f "$tarball" ] || fail "no $tarball"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sources=$work/elsewhere/sources
mkdir -p "$sources"
umask 002
# Fourteen hours east of UTC, said without the zone database.
export TZ=EAST-14
log=$work/dist.log
# New time stamps on the unpacked files, as a clone has.
faketime -f +40d tar -C "$sources" --strip-components=1 -m -xzf "$tarball"
cd "$sources"
for step in "--preset dist" "--build --preset dist"; do
  # shellcheck disable=SC2086 # the step's words
  faketime -f +40d env -u SOURCE_DATE_EPOCH "$cmake" $step >>"$log" 2>&1 ||
    fail "cmake $step failed: $(tail -n 20 "$log")"
done
diff "$dist/SHA256SUMS" build/dist/SHA256SUMS || fail "the artifacts differ"
cat build/dist/SHA256SUMS
