#!/bin/sh
# Signs a copy of the release's SHA256SUMS and source tarball as dist signs
# a release (packaging/sign.cmake), with a key made for this test alone,
# and checks that gpg verifies both detached, ASCII-armoured signatures
# and refuses a changed file; and that without a key nothing is signed and
# the release is said to be unsigned.
# Usage: signing_test.sh SIGN_SCRIPT DIST TARBALL WORK_DIRECTORY CMAKE
check="signing_test"
. "$(dirname "$0")/check.sh"
sign=$1 dist=$2 tarball=$3 work=$4 cmake=$5
name=$(basename "$tarball")

rm -rf "$work"
mkdir -p "$work/unsigned" "$work/signed" "$work/gnupg"
chmod 700 "$work/gnupg"
export GNUPGHOME="$work/gnupg"
trap 'gpgconf --kill gpg-agent 2>/dev/null || true' EXIT
for release in unsigned signed; do
  cp "$dist/SHA256SUMS" "$tarball" "$work/$release/" || fail "cannot copy the release"
done

said=$("$cmake" -D DIST="$work/unsigned" -D TARBALL="$work/unsigned/$name" -P "$sign") ||
  fail "sign.cmake failed without a key"
printf '%s\n' "$said" | grep -q 'The release is unsigned' || fail "an unsigned release is not said so: $said"
[ -z "$(find "$work/unsigned" -name '*.asc')" ] || fail "signatures without a key"

gpg --batch --passphrase '' --quick-generate-key 'piecewise test <test@example.invalid>' \
  ed25519 sign never 2>"$work/key.log" || fail "cannot make a key: $(cat "$work/key.log")"
key=$(gpg --list-keys --with-colons | awk -F: '$1 == "fpr" { print $10; exit }')
"$cmake" -D DIST="$work/signed" -D TARBALL="$work/signed/$name" -D KEY="$key" -P "$sign" ||
  fail "sign.cmake failed with a key"
for file in SHA256SUMS "$name"; do
  signature=$work/signed/$file.asc
  [ "$(head -n 1 "$signature")" = "-----BEGIN PGP SIGNATURE-----" ] ||
    fail "$file.asc is not an ASCII-armoured signature"
  gpg --batch --status-fd 1 --verify "$signature" "$work/signed/$file" 2>/dev/null |
    grep -q "^\[GNUPG:\] VALIDSIG $key " || fail "$file.asc does not verify with $key"
  cp "$work/signed/$file" "$work/changed"
  printf 'x' >>"$work/changed"
  gpg --batch --verify "$signature" "$work/changed" 2>/dev/null && fail "$file.asc verifies a changed $file"
done
exit 0
