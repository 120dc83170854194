#!/bin/sh
# Checks the release's Windows ZIP: one top folder named after it, holding
# the program, the README, NEWS.md and the LICENSE of the sources, and the
# manual page as HTML; a program for 64-bit Windows, marked for address
# space randomization and no-execute data, that needs no DLL of MinGW-w64's,
# compiled with the stack protector and the fortified functions (the
# compile lines of its build, COMPILE_COMMANDS, as a PE shows neither).
# Its program is byte for byte TESTED, the program that the windows
# workflow's suites ran under Wine, stripped as cpack strips it, at the
# release's SOURCE_DATE_EPOCH, which strip writes into the PE header.
# Usage: zip_test.sh ZIP WORK_DIRECTORY VERSION SOURCE_DIRECTORY COMPILE_COMMANDS
#        TESTED SOURCE_DATE_EPOCH
check="zip_test"
. "$(dirname "$0")/check.sh"
zip=$1 work=$2 version=$3 source=$4 compile_commands=$5 tested=$6 epoch=$7

[ -f "$zip" ] || fail "no $zip"
rm -rf "$work"
mkdir -p "$work"

top=$(basename "$zip" .zip)
files=$(unzip -Z1 "$zip" | sort)
expected="$top/LICENSE
$top/NEWS.md
$top/README.md
$top/piecewise.exe
$top/piecewise.html"
[ "$files" = "$expected" ] || fail "files: $files"
unzip -q "$zip" -d "$work"
scratch=$work
work=$work/$top
for document in LICENSE NEWS.md README.md; do
  cmp "$work/$document" "$source/$document" || fail "$document is not the sources'"
done

# mandoc's page, of this version, with the manual's sections.
grep -q '^<!DOCTYPE html>' "$work/piecewise.html" || fail "piecewise.html is no HTML page"
grep -q "piecewise $version" "$work/piecewise.html" || fail "piecewise.html is not of $version"
grep -q 'id="EXIT_STATUS"' "$work/piecewise.html" || fail "piecewise.html lacks the manual's sections"

headers=$(x86_64-w64-mingw32-objdump -p "$work/piecewise.exe")
printf '%s\n' "$headers" | grep -q '^Magic.*20b' || fail "piecewise.exe is not PE32+"
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  printf '%s\n' "$headers" | grep -q "^[[:space:]]*$flag\$" || fail "piecewise.exe is not $flag"
done
dlls=$(printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u)
printf '%s\n' "$dlls"
# MinGW-w64's runtime DLLs, which the static link puts in the program.
printf '%s\n' "$dlls" | grep -Ei '^lib(stdc\+\+|gcc|winpthread|ssp)' &&
  fail "piecewise.exe needs MinGW-w64's DLLs"
compiled_with "$compile_commands" -fstack-protector-strong -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=2

# The tested tree's own strip, as cpack runs it.
tested_in "$tested" windows
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$(dirname "$tested")/CMakeCache.txt")
SOURCE_DATE_EPOCH=$epoch "$strip" -o "$scratch/tested.exe" "$tested"
same_bytes_as_tested "$zip" "$scratch/tested.exe" "$work/piecewise.exe" windows "$scratch/changed.exe"
