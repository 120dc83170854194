#!/bin/sh
# Checks a release's Linux tarball as shipped: one top folder named after
# it, holding the program, its manual page and the sources' README.md,
# NEWS.md and LICENSE; a program linked statically for the tarball's
# processor, that needs no file outside itself (no loader, no library, no
# locale data): it runs in a root that holds nothing but it, where an
# emulator that is itself static runs a foreign one.
# Its compile lines (COMPILE_COMMANDS, its build's) have the stack
# protector, the fortified functions, stack clash protection and, on
# x86-64, control-flow protection; the program is marked for it where the
# C library's start files are. There it does what BUILT, the build's own
# program, does (same_as_built.sh), and passes the end-to-end suites built
# from SOURCE_DIRECTORY (suites_as_shipped.sh).
# A foreign program's machine is that of the C library in the TREE of its
# Debian architecture (/usr/TRIPLET), and QEMU runs it.
# Usage: linux_tarball_test.sh TARBALL WORK_DIRECTORY VERSION SOURCE_DIRECTORY
#        COMPILE_COMMANDS BUILT CMAKE [TREE QEMU]
check="linux_tarball_test"
. "$(dirname "$0")/check.sh"
tarball=$1 work=$2 version=$3 source=$4 compile_commands=$5 built=$6 cmake=$7 tree=${8:-} emulator=${9:-}

[ -f "$tarball" ] || fail "no $tarball"
top=$(basename "$tarball" .tar.gz)
processor=${top##*-linux-}
rm -rf "$work"
mkdir -p "$work/root"

files=$(tar -tzf "$tarball" | sort)
expected="$top/LICENSE
$top/NEWS.md
$top/README.md
$top/piecewise
$top/piecewise.1"
[ "$files" = "$expected" ] || fail "files: $files"
tar -C "$work" -xzf "$tarball"
for document in LICENSE NEWS.md README.md; do
  cmp "$work/$top/$document" "$source/$document" || fail "$document is not the sources'"
done
grep -q "^\.TH PIECEWISE 1 .*\"piecewise $version\"" "$work/$top/piecewise.1" ||
  fail "piecewise.1 is not the manual page of $version"

program=$work/$top/piecewise
machine="Advanced Micro Devices X86-64"
if [ -n "$tree" ]; then
  machine=$(readelf -h "$tree/lib/libc.so.6" | sed -n 's/^ *Machine: *//p')
  [ -n "$machine" ] || fail "no C library in $tree"
fi
# A static PIE, with read-only relocations bound at start and a stack that
# does not execute. hardening-check cannot judge a static program: it looks
# for the stack protector and the fortified functions among the imports.
headers=$(readelf -hldSW "$program")
has() { printf '%s\n' "$headers" | grep -Eq "$1"; }
has "Machine: *$machine\$" || fail "piecewise is not for $processor"
has 'Requesting program interpreter' && fail "piecewise needs a loader"
has '\(NEEDED\)' && fail "piecewise needs a library"
has ' \.symtab ' && fail "piecewise is not stripped"
has 'Flags: NOW PIE$' || fail "piecewise is not a PIE bound at start"
has '^ *GNU_RELRO ' || fail "piecewise has no read-only relocations"
has '^ *GNU_STACK .* RW  ' || fail "piecewise's stack is executable"
hardening="-fstack-protector-strong -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=2 -fstack-clash-protection"
if [ "$processor" = x86_64 ]; then
  # shellcheck disable=SC2086 # the flags, one word each
  compiled_with "$compile_commands" $hardening -fcf-protection
  control_flow "$program"
else
  # shellcheck disable=SC2086 # the flags, one word each
  compiled_with "$compile_commands" $hardening
fi

# The root: the program and, for a foreign one, the emulator, static too
# (Debian's qemu-user-static, or qemu-user where its programs are static).
cp "$program" "$work/root/piecewise"
run=/piecewise
if [ -n "$emulator" ]; then
  found=$(command -v "$emulator-static" || command -v "$emulator") || fail "no $emulator"
  readelf -l "$found" | grep -q 'Requesting program interpreter' &&
    fail "$found is not linked statically: install qemu-user-static"
  cp "$found" "$work/root/emulator"
  run="/emulator /piecewise"
fi

# shellcheck disable=SC2086 # the command's words
sh "$(dirname "$0")/same_as_built.sh" "$built" "$work/runs" chroot "$work/root" $run
# shellcheck disable=SC2086 # the command's words
sh "$(dirname "$0")/suites_as_shipped.sh" "$tarball" "$source" "$work/suites" "$cmake" \
  "$work/root/piecewise" chroot "$work/root" $run
