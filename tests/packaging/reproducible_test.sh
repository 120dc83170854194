#!/bin/sh
# Builds the package twice from two copies of the sources, in different
# directories and at clocks days apart, with no SOURCE_DATE_EPOCH from the
# caller, and checks that the two packages are the same bytes.
# Usage: reproducible_test.sh SOURCE_DIRECTORY WORK_DIRECTORY CMAKE CPACK
#        [CMAKE_TOOLCHAIN_FILE]
set -eu
source=$1 work=$2 cmake=$3 cpack=$4 toolchain=${5-}

fail() {
  echo "reproducible_test: $*" >&2
  exit 1
}

# Copies the sources to DIRECTORY, with new time stamps, and packages them
# with the clock shifted by OFFSET.
package() {
  directory=$1 offset=$2
  mkdir -p "$directory"
  tar -C "$source" --exclude=./build --exclude=./.git -cf - . |
    tar -C "$directory" -m -xf -
  set -- -S "$directory" -B "$directory/build" -G Ninja
  [ -n "$toolchain" ] && set -- "$@" -D CMAKE_TOOLCHAIN_FILE="$toolchain"
  for step in configure build package; do
    case $step in
    build) set -- --build "$directory/build" ;;
    package) set -- --config "$directory/build/CPackConfig.cmake" -B "$directory/package" ;;
    esac
    tool=$cmake
    [ $step = package ] && tool=$cpack
    faketime -f "$offset" env -u SOURCE_DATE_EPOCH "$tool" "$@" >>"$directory.log" 2>&1 ||
      fail "$step in $directory failed: $(tail -n 20 "$directory.log")"
  done
}

rm -rf "$work"
package "$work/first/piecewise" -3d
package "$work/second/elsewhere/sources" +40d

packaged() { find "$1/package" -maxdepth 1 \( -name '*.deb' -o -name '*.zip' \); }
first=$(packaged "$work/first/piecewise")
second=$(packaged "$work/second/elsewhere/sources")
if [ -z "$first" ] || [ -z "$second" ]; then fail "no package built"; fi
sha256sum "$first" "$second"
cmp "$first" "$second" || fail "the two packages differ"
