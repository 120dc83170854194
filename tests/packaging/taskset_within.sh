#!/bin/sh
# taskset for reprotest's num_cpus variation, which picks its CPUs from 0
# to nproc - 1 whatever the affinity it was given. It stays: reprotest
# puts taskset before every build, the variation on or off, and has no
# option to number the CPUs from the caller's own. "taskset -a -c LIST
# COMMAND..." takes LIST as indices into the CPUs this process may use,
# runs COMMAND on those, and appends them to the file TASKSET_RECORD. Any
# other call is the real taskset's, TASKSET.
set -eu
if [ "$#" -lt 3 ] || [ "$1" != -a ] || [ "$2" != -c ]; then
  exec "${TASKSET:?}" "$@"
fi
indices=$3
shift 3
# The allowed list ("0-3,8") one CPU a line.
allowed=$("${TASKSET:?}" -pc $$ | sed 's/.*: //' | tr , '\n' |
  awk -F- '{ last = NF == 2 ? $2 : $1; for (cpu = $1; cpu <= last; cpu++) print cpu }')
cpus=$(printf '%s\n' "$indices" | tr , '\n' | while read -r index; do
  printf '%s\n' "$allowed" | sed -n "$((index + 1))p"
done | paste -sd, -)
[ -n "$cpus" ] || { echo "taskset: no CPU $indices of $(echo "$allowed" | paste -sd, -)" >&2; exit 1; }
echo "$cpus" >>"${TASKSET_RECORD:?}"
exec "$TASKSET" -a -c "$cpus" "$@"
