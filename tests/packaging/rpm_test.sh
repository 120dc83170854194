#!/bin/sh
# Checks the release's RPM packages, as rpmbuild made them from the tarball:
# the binary RPM's tags, its files where an RPM distribution keeps them,
# every time stamp the release date, a hardened program that runs, its
# debuginfo package beside it; the source RPM holding the release's tarball
# and the recipe the release wrote; and no error from rpmlint on either but
# the missing signature, and no warning but those named below.
# The program's compile lines in rpmbuild's log, BUILD_LOG, carry stack
# clash and control-flow protection, and its configure used every setting
# given it; the program does what BUILT, the build's own, does
# (same_as_built.sh), and passes the end-to-end suites built from
# SOURCE_DIRECTORY (suites_as_shipped.sh).
# Usage: rpm_test.sh RPM SOURCE_RPM DEBUGINFO_RPM TARBALL WORK_DIRECTORY
#        VERSION-RELEASE SOURCE_DATE_EPOCH HOMEPAGE RPMLINT_CONFIG BUILD_LOG
#        BUILT SOURCE_DIRECTORY CMAKE
check="rpm_test"
. "$(dirname "$0")/check.sh"
rpm=$1 srpm=$2 debuginfo=$3 tarball=$4 work=$5 version_release=$6 epoch=$7 homepage=$8
rpmlint_config=$9 build_log=${10} built=${11} source=${12} cmake=${13}
version=${version_release%-*} release=${version_release##*-}
export TZ=UTC

for package in "$rpm" "$srpm" "$debuginfo"; do
  [ -f "$package" ] || fail "no $package"
done
rm -rf "$work"
mkdir -p "$work/rpm" "$work/srpm" "$work/debuginfo"

tag() { rpm -qp --qf "%{$1}" "$2"; }
# No Group nor Packager in the recipe: rpm's own Group is Unspecified.
for expected in Name=piecewise Version="$version" Release="$release" Arch=x86_64 License=MIT \
  URL="$homepage" BuildTime="$epoch" BuildHost=reproducible Group=Unspecified Packager="(none)"; do
  name=${expected%%=*}
  [ "$(tag "$name" "$rpm")" = "${expected#*=}" ] || fail "$name: $(tag "$name" "$rpm")"
done
tag Summary "$rpm" | grep -q '^[A-Z]' || fail "Summary: $(tag Summary "$rpm")"
[ "$(tag Description "$rpm" | wc -l)" -gt 1 ] || fail "no extended description"
# The recipe's changelog: an entry for every section of NEWS.md, newest
# first, each of its version and dated its day.
news=$(tar -xzOf "$tarball" "piecewise-$version/NEWS.md") || fail "no NEWS.md in $tarball"
expected=$(printf '%s\n' "$news" | sed -n 's/^## \([^ ]*\) (\(.*\))$/\1 \2/p' |
  while read -r entry_version day; do
    echo "$(date -d "$day" '+%a %b %d %Y') - $entry_version-$release"
  done)
entries=$(rpm -qp --changelog "$rpm" | awk '/^\* / { print $2, $3, $4, $5, "-", $NF }')
[ "$entries" = "$expected" ] || fail "the changelog's entries are
$entries
not
$expected"
# Read off the binary by rpmbuild.
rpm -qpR "$rpm" | grep -q '^libc\.so\.6(GLIBC_' || fail "Requires: $(rpm -qpR "$rpm")"

# The program, its manual page as rpm compressed it, the documents and the
# licence where an RPM distribution keeps them, each owned by root and
# dated the release date, the package's own folders with them.
files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILEUSERNAME}:%{FILEGROUPNAME} %{FILEMTIMES} %{FILENAMES}\n]' "$rpm")
printf '%s\n' "$files"
rpm_files=$(printf '%s\n' "$files" | awk '{ print substr($1, 1, 1) " " $4 }' | sort)
expected="- /usr/bin/piecewise
- /usr/share/doc/piecewise/NEWS.md
- /usr/share/doc/piecewise/README.md
- /usr/share/licenses/piecewise/LICENSE
- /usr/share/man/man1/piecewise.1.gz
d /usr/share/doc/piecewise
d /usr/share/licenses/piecewise"
[ "$rpm_files" = "$expected" ] || fail "files: $rpm_files"
[ "$(rpm -qp --licensefiles "$rpm")" = /usr/share/licenses/piecewise/LICENSE ] ||
  fail "the licence is not %license"
printf '%s\n' "$files" | awk -v epoch="$epoch" '$2 != "root:root" || $3 != epoch' | grep . &&
  fail "files not root's or not dated $epoch"

# The program: hardened, stripped, and its debugging information in the
# debuginfo package, found by its build ID.
rpm2archive - <"$rpm" | tar -C "$work/rpm" -xzf - || fail "cannot unpack $rpm"
program=$work/rpm/usr/bin/piecewise
hardened "$program"
compiled_with "$build_log" -fstack-clash-protection -fcf-protection
configured_cleanly "$build_log"
control_flow "$program"
readelf -SW "$program" | grep -q ' \.symtab ' && fail "piecewise is not stripped"
sh "$(dirname "$0")/same_as_built.sh" "$built" "$work/runs" "$program"
sh "$(dirname "$0")/suites_as_shipped.sh" "$rpm" "$source" "$work/suites" "$cmake" "$program" \
  "$program"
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
# configuration says what the RPM distributions' own do. Every error fails
# but the signature that a release has not, and every warning but these,
# which no recipe can end: rpmlint 2.4 takes a manual page's section for
# its name (no-manual-page-for-binary), and asks for a BuildRoot tag, which
# rpm has ignored since 4.6 and Fedora's guidelines leave out.
rpmlint -c "$rpmlint_config" "$rpm" "$srpm" >"$work/rpmlint.log" 2>&1 || true
cat "$work/rpmlint.log"
[ "$(grep -c ' E: no-signature$' "$work/rpmlint.log")" = 2 ] || fail "rpmlint did not check both"
grep ' E: ' "$work/rpmlint.log" | grep -v ' E: no-signature$' && fail "rpmlint reports errors"
grep ' W: ' "$work/rpmlint.log" |
  grep -Ev ' W: (no-manual-page-for-binary piecewise|no-buildroot-tag)$' && fail "rpmlint warns"
exit 0
