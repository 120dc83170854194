#!/bin/sh
# Builds with BUILD_COMMAND in a copy of SOURCE_ROOT (a folder, or a tarball
# with one top folder) under reprotest's VARIATIONS, and checks that the
# artifacts ARTIFACT_PATTERN names (FOLDER/GLOB) are the same bytes as those
# of a build without them: the files of CONTROL, a folder that holds an
# ordinary build's, or else those of a build reprotest makes itself. On a
# difference diffoscope's report is in WORK_DIRECTORY, and the failure names
# it; either way SHA256SUMS there lists the artifacts.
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
# The num_cpus variation's taskset bound to this test's CPUs
# (taskset_within.sh), which writes down those it used.
taskset=$(command -v taskset) || fail "no taskset"
mkdir "$work/bin"
ln -s "$(cd "$(dirname "$0")" && pwd)/taskset_within.sh" "$work/bin/taskset"
export TASKSET="$taskset" TASKSET_RECORD="$work/cpus"
status=0
PATH=$work/bin:$PATH reprotest --verbosity 1 --vary="$variations" --store-dir "$work/store" "$@" \
  -c "$command" "$source" "$pattern" >"$work/reprotest.log" 2>&1 || status=$?
cat "$work/reprotest.log"
reports=$(find "$work/store" -name '*.diffoscope.out' -size +0 2>/dev/null)
[ -z "$reports" ] || fail "not reproducible under $variations: diffoscope's report is in $reports"
[ "$status" = 0 ] || fail "reprotest failed ($status): see $work/reprotest.log"
cp "$work/store/SHA256SUMS" "$work/SHA256SUMS"
# Every CPU the build ran on is one of this test's.
allowed=$("$taskset" -pc $$ | sed 's/.*: //' | tr , '\n' |
  awk -F- '{ last = NF == 2 ? $2 : $1; for (cpu = $1; cpu <= last; cpu++) print cpu }')
[ -s "$work/cpus" ] || fail "the build ran under no taskset of the num_cpus variation"
for cpu in $(tr , ' ' <"$work/cpus"); do
  printf '%s\n' "$allowed" | grep -qx "$cpu" || fail "the build ran on CPU $cpu, outside $allowed"
done
