#!/bin/sh
# Checks that the release folder holds the artifacts named, SHA256SUMS and
# their signatures alone, that SHA256SUMS lists each of them with its sum, as sha256sum -c
# reads it, and that each ZIP and tarball unpacks into one top folder named
# after it.
# Usage: artifacts_test.sh DIST ARTIFACT...
check="artifacts_test"
. "$(dirname "$0")/check.sh"
dist=$1
shift

expected=$(for artifact in "$@"; do basename "$artifact"; done | sort)
# shellcheck disable=SC2010 # the release's own names, one a line, none odd
found=$(ls "$dist" | grep -v -e '^SHA256SUMS$' -e '\.asc$') || true
[ "$found" = "$expected" ] || fail "$dist holds $found"
listed=$(awk '{ print $2 }' "$dist/SHA256SUMS")
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists $listed"
cd "$dist"
sha256sum -c --strict SHA256SUMS || fail "a sum does not match"

for archive in *.zip *.tar.gz; do
  # A pattern that matches nothing stays as it is.
  [ -f "$archive" ] || continue
  case $archive in
    # The upstream tarball again, under its Debian name.
    *.orig.tar.gz) continue ;;
    *.zip) top=${archive%.zip} members=$(unzip -Z1 "$archive") ;;
    *) top=${archive%.tar.gz} members=$(tar -tzf "$archive") ;;
  esac
  printf '%s\n' "$members" | grep -v "^$top/." && fail "$archive: members outside $top/"
done
exit 0
