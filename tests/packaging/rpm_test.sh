#!/bin/sh
# Checks the release's RPM packages, as rpmbuild made them from the tarball:
# the binary RPM's tags, the Debian package's files, every time stamp the
# release date, a hardened program that runs, its debuginfo package beside
# it; the source RPM holding the release's tarball; and no error from
# rpmlint on either but the missing signature.
# Usage: rpm_test.sh RPM SOURCE_RPM DEBUGINFO_RPM DEB TARBALL WORK_DIRECTORY
#        VERSION RELEASE_DATE SOURCE_DATE_EPOCH RPMLINT_CONFIG
check="rpm_test"
. "$(dirname "$0")/check.sh"
rpm=$1 srpm=$2 debuginfo=$3 deb=$4 tarball=$5 work=$6 version=$7 release_date=$8 epoch=$9
shift 9
rpmlint_config=$1
export TZ=UTC

for package in "$rpm" "$srpm" "$debuginfo"; do
  [ -f "$package" ] || fail "no $package"
done
rm -rf "$work"
mkdir -p "$work/rpm" "$work/deb" "$work/srpm" "$work/debuginfo"

tag() { rpm -qp --qf "%{$1}" "$2"; }
for expected in Name=piecewise Version="$version" Release=1 Arch=x86_64 License=MIT \
  BuildTime="$epoch" BuildHost=reproducible; do
  name=${expected%%=*}
  [ "$(tag "$name" "$rpm")" = "${expected#*=}" ] || fail "$name: $(tag "$name" "$rpm")"
done
tag Summary "$rpm" | grep -q '^[A-Z]' || fail "Summary: $(tag Summary "$rpm")"
[ "$(tag Description "$rpm" | wc -l)" -gt 1 ] || fail "no extended description"
# The recipe's changelog is of this version and dated the release date.
changelog=$(rpm -qp --changelog "$rpm" | head -n 1)
[ "$changelog" = "* $(date -d "$release_date" '+%a %b %d %Y') The piecewise authors <piecewise@example.org> - $version-1" ] ||
  fail "the changelog's entry is $changelog, not $version of $release_date"
# Read off the binary by rpmbuild.
rpm -qpR "$rpm" | grep -q '^libc\.so\.6(GLIBC_' || fail "Requires: $(rpm -qpR "$rpm")"

# The Debian package's files, each owned by root and dated the release
# date, the package's own folder with them.
files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME} %{FILEMTIMES} %{FILENAMES}\n]' "$rpm")
printf '%s\n' "$files"
deb_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
rpm_files=$(printf '%s\n' "$files" | awk '$1 !~ /^d/ { print $4 }' | sort)
[ "$rpm_files" = "$deb_files" ] || fail "files: $rpm_files"
printf '%s\n' "$files" | awk '$1 ~ /^d/ { print $4 }' | grep -qx /usr/share/doc/piecewise ||
  fail "/usr/share/doc/piecewise is not the package's"
printf '%s\n' "$files" | awk -v epoch="$epoch" '$2 != "root:root" || $3 != epoch' | grep . &&
  fail "files not root's or not dated $epoch"

# The program: hardened, stripped, and its debugging information in the
# debuginfo package, found by its build ID.
rpm2archive - <"$rpm" | tar -C "$work/rpm" -xzf - || fail "cannot unpack $rpm"
program=$work/rpm/usr/bin/piecewise
hardened "$program"
readelf -SW "$program" | grep -q ' \.symtab ' && fail "piecewise is not stripped"
printf 'March\n7\n6.5\n' | "$program" | grep -qx 'y(m, b) = 2921.096375' ||
  fail "the RPM's program does not give the typical report"
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
[ -n "$build_id" ] || fail "piecewise has no build ID"
rpm -qpl "$debuginfo" | grep -qx "/usr/lib/debug/.build-id/$(printf '%s' "$build_id" | cut -c1-2)/$(printf '%s' "$build_id" | cut -c3-).debug" ||
  fail "$debuginfo lacks the debugging information of build ID $build_id"

# The source RPM: the release's own tarball, and the recipe at the
# tarball's top, the same bytes.
(cd "$work/srpm" && rpm2archive - <"$srpm" | tar -xzf -) || fail "cannot unpack $srpm"
tarball_name=$(basename "$tarball")
set -- "$work"/srpm/*
[ $# -eq 2 ] || fail "the source RPM holds $*"
recipe=
for member; do
  [ "${member##*/}" = "$tarball_name" ] || recipe=${member##*/}
done
[ -n "$recipe" ] || fail "the source RPM holds no recipe"
cmp "$work/srpm/$tarball_name" "$tarball" || fail "the source RPM's tarball is not the release's"
tar -xzOf "$tarball" "${tarball_name%.tar.gz}/$recipe" | cmp - "$work/srpm/$recipe" ||
  fail "the source RPM's recipe is not the tarball's"

# Debian's rpmlint knows no licence and wants bzip2'd manual pages; the
# configuration says what the RPM distributions' own do. Warnings are
# shown; every error fails, but the signature that a release has not.
rpmlint -c "$rpmlint_config" "$rpm" "$srpm" >"$work/rpmlint.log" 2>&1 || true
cat "$work/rpmlint.log"
[ "$(grep -c ' E: no-signature$' "$work/rpmlint.log")" = 2 ] || fail "rpmlint did not check both"
grep ' E: ' "$work/rpmlint.log" | grep -v ' E: no-signature$' && fail "rpmlint reports errors"
exit 0
