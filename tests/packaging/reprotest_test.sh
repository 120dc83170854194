#!/bin/sh
# Builds with BUILD_COMMAND in a copy of SOURCE_ROOT (a folder, or a tarball
# with one top folder) under reprotest's VARIATIONS, and checks that the
# artifacts ARTIFACT_PATTERN names (FOLDER/GLOB) are the same bytes as those
# of a build without them: the files of CONTROL, a folder that holds an
# ordinary build's, or else those of a build reprotest makes itself. On a
# difference diffoscope's report is in WORK_DIRECTORY, and the failure names
# it; either way SHA256SUMS there lists the artifacts. Given more than two
# CPUs, the build runs on all of them but the first, by taskset (on two,
# on both, as reprotest would): reprotest's own num_cpus variation, which
# the caller leaves out, picks CPUs from 0 to nproc - 1, outside a test
# bound to others.
# Usage: reprotest_test.sh WORK_DIRECTORY VARIATIONS SOURCE_ROOT BUILD_COMMAND
#        ARTIFACT_PATTERN [CONTROL]
check="reprotest_test"
. "$(dirname "$0")/check.sh"
work=$1 variations=$2 source=$3 command=$4 pattern=$5 control=${6-}

[ -e "$source" ] || fail "no $source"
rm -rf "$work"
mkdir -p "$work"
if [ -f "$source" ]; then
  mkdir "$work/sources"
  # New time stamps, as a clone has: reprotest fakes the time only when the
  # sources are recent.
  tar -C "$work/sources" --strip-components=1 -m -xzf "$source" || fail "cannot unpack $source"
  source=$work/sources
fi
set --
if [ -n "$control" ]; then
  # reprotest compares the folders its builds leave: the artifacts under
  # source-root/, where the pattern names them.
  mkdir -p "$work/control/source-root/${pattern%/*}"
  cp -R "$control/." "$work/control/source-root/${pattern%/*}" || fail "cannot copy $control"
  set -- --control-build "$work/control"
fi
# This test's CPUs ("0-3,8"), one a line; the build's, all but the first
# of more than two.
cpus=$(taskset -pc $$ | sed 's/.*: //' | tr , '\n' |
  awk -F- '{ last = NF == 2 ? $2 : $1; for (cpu = $1; cpu <= last; cpu++) print cpu }')
if [ "$(printf '%s\n' "$cpus" | wc -l)" -gt 2 ]; then
  cpus=$(printf '%s\n' "$cpus" | sed 1d)
fi
status=0
taskset -c "$(printf '%s\n' "$cpus" | paste -sd, -)" reprotest --verbosity 1 --vary="$variations" \
  --store-dir "$work/store" "$@" -c "$command" "$source" "$pattern" >"$work/reprotest.log" 2>&1 ||
  status=$?
cat "$work/reprotest.log"
reports=$(find "$work/store" -name '*.diffoscope.out' -size +0 2>/dev/null)
[ -z "$reports" ] || fail "not reproducible under $variations: diffoscope's report is in $reports"
[ "$status" = 0 ] || fail "reprotest failed ($status): see $work/reprotest.log"
cp "$work/store/SHA256SUMS" "$work/SHA256SUMS"
