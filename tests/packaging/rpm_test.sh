#!/bin/sh
# Checks the release's RPM package: its tags, the same files as the Debian
# package's, with the same program in it, every time stamp the release
# date, and no error from rpmlint but the missing signature.
# Usage: rpm_test.sh RPM DEB WORK_DIRECTORY VERSION SOURCE_DATE_EPOCH
#        RPMLINT_CONFIG
check="rpm_test"
. "$(dirname "$0")/check.sh"
rpm=$1 deb=$2 work=$3 version=$4 epoch=$5 rpmlint_config=$6

[ -f "$rpm" ] || fail "no $rpm"
rm -rf "$work"
mkdir -p "$work/rpm" "$work/deb"

tag() { rpm -qp --qf "%{$1}" "$rpm"; }
for expected in Name=piecewise Version="$version" Release=1 Arch=x86_64 License=MIT \
  BuildTime="$epoch"; do
  name=${expected%%=*}
  [ "$(tag "$name")" = "${expected#*=}" ] || fail "$name: $(tag "$name")"
done
tag Summary | grep -q '^[A-Z]' || fail "Summary: $(tag Summary)"
[ "$(tag Description | wc -l)" -gt 1 ] || fail "no extended description"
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

rpm2archive - <"$rpm" | tar -C "$work/rpm" -xzf - || fail "cannot unpack $rpm"
dpkg-deb -x "$deb" "$work/deb"
for file in $deb_files; do
  cmp "$work/rpm$file" "$work/deb$file" || fail "$file differs from the Debian package's"
done

# Debian's rpmlint knows no licence and wants bzip2'd manual pages; the
# configuration says what the RPM distributions' own do. Warnings are
# shown; every error fails, but the signature that a release has not.
rpmlint -c "$rpmlint_config" "$rpm" >"$work/rpmlint.log" 2>&1 || true
cat "$work/rpmlint.log"
grep -q ' E: no-signature$' "$work/rpmlint.log" || fail "rpmlint did not run its checks"
grep ' E: ' "$work/rpmlint.log" | grep -v ' E: no-signature$' && fail "rpmlint reports errors"
exit 0
