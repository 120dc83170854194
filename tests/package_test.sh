#!/bin/sh
# Builds the Debian package of a build and checks it: its fields, its files,
# a stripped binary that runs, and no error from lintian.
# Usage: package_test.sh CPACK BUILD_DIRECTORY WORK_DIRECTORY VERSION
set -eu
cpack=$1 build=$2 work=$3 version=$4

fail() {
  echo "package_test: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/piecewise_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = piecewise ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
# Read off the binary: the C library alone, libm being part of it.
field Depends | grep -Eqx 'libc6 \(>= [0-9.]+\)' || fail "Depends: $(field Depends)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no extended description"

expected="./usr/bin/piecewise
./usr/share/doc/piecewise/changelog.gz
./usr/share/doc/piecewise/copyright
./usr/share/man/man1/piecewise.1.gz"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "files: $files"

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/piecewise
readelf -S "$binary" | grep -q '\.symtab' && fail "the binary is not stripped"
[ "$("$binary" --version)" = "piecewise $version" ] || fail "the packaged binary does not run"
changelog=$(gzip -dc "$work/root/usr/share/doc/piecewise/changelog.gz")
printf '%s\n' "$changelog" | head -n 1 | grep -q "^piecewise ($version) " ||
  fail "changelog.gz does not start with $version"
# The date of the entry, weekday included, as date writes it.
stamp=$(printf '%s\n' "$changelog" | sed -n 's/^ -- .*>  //p')
[ "$(LC_ALL=C date -u -R -d "$stamp")" = "$stamp" ] || fail "changelog date: $stamp"

# Errors fail; warnings and notes are shown.
lintian --fail-on error "$deb" || fail "lintian reports errors"
