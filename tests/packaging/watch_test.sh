#!/bin/sh
# Runs uscan on the Debian source package's debian/watch, from
# DEBIAN_TARBALL, with the project's home, HOMEPAGE, served on 127.0.0.1:
# as the release folder DIST, where uscan must name the source tarball,
# piecewise-VERSION.tar.gz, and VERSION as the newest release; and as each
# file of DIST alone, where it must find the source tarball and nothing
# else.
# Usage: watch_test.sh DEBIAN_TARBALL DIST HOMEPAGE VERSION WORK_DIRECTORY
check="watch_test"
. "$(dirname "$0")/check.sh"
debian_tarball=$1 dist=$(cd "$2" && pwd) homepage=$3 version=$4 work=$5
rm -rf "$work"
mkdir -p "$work/site/alone"
tar -xJf "$debian_tarball" -C "$work" debian/watch
grep -qF "$homepage" "$work/debian/watch" || fail "debian/watch does not name $homepage"
ln -s "$dist" "$work/site/release"
# Each file of the release in a folder of its own, by its name alone.
for file in "$dist"/*; do
  mkdir "$work/site/alone/${file##*/}"
  : >"$work/site/alone/${file##*/}/${file##*/}"
done

# Python's file server on a port of its choosing, which it says once it
# listens.
mkfifo "$work/server.out"
python3 -u -m http.server --bind 127.0.0.1 --directory "$work/site" 0 \
  >"$work/server.out" 2>"$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r listening <"$work/server.out" || true
port=$(printf '%s\n' "$listening" | sed -n 's/^Serving HTTP on 127\.0\.0\.1 port \([0-9]*\) .*/\1/p')
[ -n "$port" ] || fail "the file server did not start: $listening $(cat "$work/server.log")"
site=http://127.0.0.1:$port

# Scans the home at URL with the watch file, into WORK_DIRECTORY/uscan.*:
# uscan's report (stderr) and its dehs answer (stdout), whose field FIELD
# the function field prints.
scan() {
  sed "s|$homepage|$1|" "$work/debian/watch" >"$work/watch"
  uscan --no-conf --watchfile "$work/watch" --package piecewise --upstream-version 0 \
    --no-download --report --dehs >"$work/uscan.dehs" 2>"$work/uscan.report" || true
}
field() {
  sed -n "s|^<$1>\(.*\)</$1>\$|\1|p" "$work/uscan.dehs"
}

scan "$site/release/"
cat "$work/uscan.report"
newest=$(field upstream-version) url=$(field upstream-url)
if [ "$newest" != "$version" ] || [ "$url" != "$site/release/piecewise-$version.tar.gz" ]; then
  fail "uscan names ${url:-no file}, version ${newest:-none}, as the newest release:" \
    "$(cat "$work/uscan.report")"
fi
if grep -q -e '<warnings>' -e '<errors>' "$work/uscan.dehs"; then
  fail "uscan warns: $(cat "$work/uscan.report")"
fi

for file in "$dist"/*; do
  name=${file##*/}
  scan "$site/alone/$name/"
  found=$(field upstream-url)
  if [ "$name" = "piecewise-$version.tar.gz" ]; then
    [ "$found" = "$site/alone/$name/$name" ] ||
      fail "uscan does not find $name alone: $(cat "$work/uscan.report")"
  elif [ -n "$found" ]; then
    fail "uscan takes $name for the source tarball: $(cat "$work/uscan.report")"
  fi
done
echo "uscan found piecewise-$version.tar.gz, and no other file of $dist"
