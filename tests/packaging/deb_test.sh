#!/bin/sh
# Checks the release's Debian package: its fields, its files, their modes,
# their time stamps and the dates inside them, a stripped and hardened
# binary that does what BUILT, the build's own program, does
# (same_as_built.sh); its changelogs, NEWS.md and Debian's of every version;
# and that its source package's upstream tarball is the release's tarball,
# byte for byte.
# Usage: deb_test.sh DEB WORK_DIRECTORY DEBIAN_VERSION RELEASE_DATE
#                    SOURCE_DATE_EPOCH TARBALL BUILT
check="deb_test"
. "$(dirname "$0")/check.sh"
deb=$1 work=$2 debian_version=$3 release_date=$4 epoch=$5 tarball=$6 built=$7
version=${debian_version%-*}
# Dates as the listings below write them, whatever the caller's zone and
# language.
export TZ=UTC

[ -f "$deb" ] || fail "no $deb"
rm -rf "$work"
mkdir -p "$work"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = piecewise ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$debian_version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
# Read off the binary: the C library alone, libm being part of it.
field Depends | grep -Eqx 'libc6 \(>= [0-9.]+\)' || fail "Depends: $(field Depends)"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no extended description"

[ "$(field Multi-Arch)" = foreign ] || fail "Multi-Arch: $(field Multi-Arch)"

# The program, its manual page and README.md as upstream installs them,
# compressed by dh_compress; NEWS.md as the upstream changelog, and
# Debian's changelog, copyright and lintian overrides, where Debian keeps
# them.
expected="./usr/bin/piecewise
./usr/share/doc/piecewise/README.md.gz
./usr/share/doc/piecewise/changelog.Debian.gz
./usr/share/doc/piecewise/changelog.gz
./usr/share/doc/piecewise/copyright
./usr/share/lintian/overrides/piecewise
./usr/share/man/man1/piecewise.1.gz"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || fail "files: $files"
modes=$(dpkg-deb -c "$deb" | awk '{ print $1 }' | sort -u)
[ "$modes" = "$(printf 'drwxr-xr-x\n-rw-r--r--\n-rwxr-xr-x' | sort)" ] || fail "modes: $modes"
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[ "$owners" = root/root ] || fail "owners: $owners"

# One date throughout: the release date is the epoch's day, every member
# of the archive and of its data is stamped with it, and the manual page,
# the changelog's entry and NEWS.md's carry it.
[ "$(date -u -d "@$epoch" +%F)" = "$release_date" ] ||
  fail "SOURCE_DATE_EPOCH $epoch is not $release_date"
stamp=$(date -u -d "@$epoch" '+%b %e %H:%M %Y')
ar tv "$deb" | grep -v "$stamp" && fail "ar members not dated $stamp"
day_and_time=$(date -u -d "@$epoch" '+%F %H:%M')
dpkg-deb -c "$deb" | grep -v " $day_and_time " && fail "files not dated $day_and_time"

dpkg-deb -x "$deb" "$work/root"
binary=$work/root/usr/bin/piecewise
readelf -S "$binary" | grep -q '\.symtab' && fail "the binary is not stripped"
sh "$(dirname "$0")/same_as_built.sh" "$built" "$work/runs" "$binary"

gzip -dc "$work/root/usr/share/man/man1/piecewise.1.gz" | head -n 1 |
  grep -q "^\.TH PIECEWISE 1 $release_date \"piecewise $version\"" ||
  fail "the manual page is not dated $release_date for $version"
doc=$work/root/usr/share/doc/piecewise
tar -xzOf "$tarball" "piecewise-$version/NEWS.md" >"$work/NEWS.md" || fail "no NEWS.md in $tarball"
news=$(cat "$work/NEWS.md")
gzip -dc "$doc/changelog.gz" | cmp - "$work/NEWS.md" || fail "changelog.gz is not the tarball's NEWS.md"
heading=$(printf '%s\n' "$news" | grep -m 1 '^## .* (')
[ "$heading" = "## $version ($release_date)" ] ||
  fail "NEWS.md's latest entry is \"$heading\", not $version of $release_date"
# Debian's changelog: an entry for every section of NEWS.md, newest first,
# each of its version with the Debian revision and dated its day.
revision=${debian_version##*-}
expected=$(printf '%s\n' "$news" | sed -n 's/^## \([^ ]*\) (\(.*\))$/\1 \2/p' |
  while read -r entry_version day; do
    echo "piecewise ($entry_version-$revision) unstable; urgency=medium $(date -u -R -d "$day")"
  done)
entries=$(gzip -dc "$doc/changelog.Debian.gz" |
  awk '/^piecewise / { heading = $0 } /^ -- / { sub(/^ -- .*>  /, ""); print heading " " $0 }')
[ "$entries" = "$expected" ] || fail "changelog.Debian.gz's entries are
$entries
not
$expected"
grep -q '^Source: https://' "$doc/copyright" || fail "the copyright has no Source"
grep -q '^Upstream-Contact: .*<.*@.*>$' "$doc/copyright" || fail "the copyright has no Upstream-Contact"

hardened "$binary"
control_flow "$binary"

orig=$(dirname "$deb")/piecewise_$version.orig.tar.gz
cmp "$orig" "$tarball" || fail "$orig is not $tarball"
