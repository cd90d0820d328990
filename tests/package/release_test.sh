#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# A release as packaging/release.py makes it from this tree's builds (the two Windows builds,
# the .deb, a source tarball made with git archive), signed with a throw-away OpenPGP key:
# `sha256sum -c` passes and fails on one changed byte; the signature verifies with the
# public key alone and fails on a changed SHA256SUMS or a broken signature; the passphrase
# appears in no output or file; every SBOM validates against the CycloneDX schema that
# @cyclonedx/cyclonedx-library ships (and a broken one does not); the SBOMs and the winget
# and Scoop manifests agree with the built files (release_check.py).
#   release_test.sh SOURCE_DIR WORK VERSION DEB_DIR NODE_MODULES WIN32_BUILD WIN64_BUILD
# (DEB_DIR holds the .deb that CPack made, quillon_VERSION-1_ARCH.deb)
set -euo pipefail

source_dir=$1 work=$2 version=$3 deb=$4 modules=$5
shift 5
windows=()
for build in "$@"; do
    case $build in
    *win32) windows+=(--windows "win32=$build") ;;
    *win64) windows+=(--windows "win64=$build") ;;
    esac
done
fail() { echo "FAIL: $*" >&2; exit 1; }
# One character of a text file's line changed for another of the same kind.
change_character() {
    python3 - "$@" <<'PY'
import sys
path, line, column = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
lines = open(path).read().split("\n")
c = lines[line - 1][column]
other = {"0": "1", "A": "B", "a": "b"}.get(c, "0" if c.isdigit() else "A")
lines[line - 1] = lines[line - 1][:column] + other + lines[line - 1][column + 1:]
open(path, "w").write("\n".join(lines))
PY
}
for tool in gpg gpgconf sha256sum git node msiinfo dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
here=$(dirname "$(readlink -f "$0")")

rm -rf "$work"
mkdir -p "$work"
work=$(readlink -f "$work") modules=$(readlink -f "$modules")
deb=$(ls "$deb"/quillon_"$version"-*_*.deb 2>/dev/null | head -n1) || true
[ -n "$deb" ] || fail "no quillon_$version-*.deb in $4"
maker=$work/gnupg-maker user=$work/gnupg-user
mkdir -m 700 "$maker" "$user"
stop_agents() {
    GNUPGHOME=$maker gpgconf --kill gpg-agent 2>/dev/null || true
    GNUPGHOME=$user gpgconf --kill gpg-agent 2>/dev/null || true
}
trap stop_agents EXIT

# The throw-away key, exported as a maker keeps it: a passphrase-protected secret key file.
passphrase="throw-away-$RANDOM-$RANDOM-passphrase"
GNUPGHOME=$maker gpg --batch --quiet --pinentry-mode loopback --passphrase "$passphrase" \
    --quick-gen-key 'Quillon test release <release@example.invalid>' ed25519 sign never 2>/dev/null
GNUPGHOME=$maker gpg --batch --quiet --pinentry-mode loopback --passphrase "$passphrase" \
    --armor --export-secret-keys >"$work/release-key.asc"
GNUPGHOME=$maker gpg --batch --armor --export >"$work/release-key.pub.asc"
GNUPGHOME=$user gpg --batch --quiet --import "$work/release-key.pub.asc" 2>/dev/null

git -C "$source_dir" archive --format=tar.gz --prefix="quillon-$version/" \
    -o "$work/quillon-$version.tar.gz" HEAD

out=$work/release
QUILLON_TEST_PASSPHRASE=$passphrase python3 "$source_dir/packaging/release.py" --out "$out" \
    --version "$version" --download-url "https://www.brastel.example/quillon/$version/" \
    --date 2026-12-24 "${windows[@]}" --deb "$deb" --source "$work/quillon-$version.tar.gz" \
    --key "$work/release-key.asc" --passphrase-env QUILLON_TEST_PASSPHRASE >"$work/release.log" 2>&1 ||
    fail "release.py: $(cat "$work/release.log")"
cat "$work/release.log"
echo "The release folder:"
(cd "$out" && find . -type f -printf '%10s  %P\n' | sort -k2)
! grep -rqF "$passphrase" "$work/release.log" "$out" || fail "the passphrase is in the release's output"

# What a user runs over the downloads they have.
(cd "$out" && sha256sum -c SHA256SUMS) || fail "sha256sum -c fails on the release as made"
(cd "$out" && sha256sum -c --ignore-missing SHA256SUMS >/dev/null) || fail "--ignore-missing fails"
[ "$(wc -l <"$out/SHA256SUMS")" -eq $(( ${#windows[@]} / 2 * 3 + 2 )) ] ||
    fail "SHA256SUMS does not name every download: $(cat "$out/SHA256SUMS")"
changed=$work/changed
cp -r "$out" "$changed"
zip=$(ls "$changed"/quillon-*-win*.zip | head -n1)
# One byte in the middle of the zip, flipped.
offset=$(( $(stat -c %s "$zip") / 2 ))
byte=$(od -An -tu1 -j "$offset" -N1 "$zip" | tr -d ' ')
printf "$(printf '\\%03o' $(( byte ^ 1 )))" | dd of="$zip" bs=1 seek="$offset" conv=notrunc status=none
if (cd "$changed" && sha256sum -c SHA256SUMS >"$work/changed.log" 2>&1); then
    fail "sha256sum -c passes with one byte of $(basename "$zip") changed"
fi
cat "$work/changed.log"
[ "$(grep -c ': FAILED$' "$work/changed.log")" = 1 ] && grep -qF "$(basename "$zip"): FAILED" "$work/changed.log" ||
    fail "sha256sum -c does not name the one changed download"

# The signature, with the public key alone.
GNUPGHOME=$user gpg --batch --verify "$out/SHA256SUMS.asc" "$out/SHA256SUMS" 2>"$work/verify.log" ||
    fail "the signature does not verify: $(cat "$work/verify.log")"
grep 'Good signature' "$work/verify.log"
change_character "$changed/SHA256SUMS" 1 0
cmp -s "$out/SHA256SUMS" "$changed/SHA256SUMS" && fail "the changed SHA256SUMS is the same"
! GNUPGHOME=$user gpg --batch --verify "$changed/SHA256SUMS.asc" "$changed/SHA256SUMS" 2>"$work/bad.log" ||
    fail "the signature verifies a changed SHA256SUMS"
grep -q 'BAD signature' "$work/bad.log" || fail "a changed SHA256SUMS: $(cat "$work/bad.log")"
echo "a changed SHA256SUMS: $(grep -o 'BAD signature.*' "$work/bad.log")"
cp "$out/SHA256SUMS" "$changed/SHA256SUMS"
# The signature's last byte (inside its value) changed, past the armour's own checksum.
GNUPGHOME=$user gpg --batch --dearmor <"$out/SHA256SUMS.asc" >"$changed/SHA256SUMS.sig"
python3 -c 'import sys; b = bytearray(open(sys.argv[1], "rb").read()); b[-1] ^= 1; open(sys.argv[1], "wb").write(b)' \
    "$changed/SHA256SUMS.sig"
! GNUPGHOME=$user gpg --batch --verify "$changed/SHA256SUMS.sig" "$changed/SHA256SUMS" 2>"$work/broken.log" ||
    fail "a broken signature verifies"
grep -q 'BAD signature' "$work/broken.log" || fail "a broken signature: $(cat "$work/broken.log")"
echo "a broken signature: $(grep -o 'BAD signature.*' "$work/broken.log")"

# The SBOMs, against the library's schema; a component without its name must not pass.
node "$here/sbom/validate.mjs" "$modules" "$out"/*.cdx.json || fail "an SBOM is not valid CycloneDX"
python3 - "$out/quillon_"*.deb.cdx.json "$work/broken.cdx.json" <<'PY'
import json, sys
bom = json.load(open(sys.argv[1]))
del bom["components"][0]["name"]
json.dump(bom, open(sys.argv[2], "w"))
PY
! node "$here/sbom/validate.mjs" "$modules" "$work/broken.cdx.json" >"$work/broken-sbom.log" 2>&1 ||
    fail "an SBOM with a nameless component validates"
echo "an SBOM with a nameless component: $(head -n1 "$work/broken-sbom.log")"

builds=()
for build in "$@"; do
    case $build in *win32) builds+=("win32=$build") ;; *win64) builds+=("win64=$build") ;; esac
done
/usr/bin/python3 "$here/release_check.py" "$out" "$version" "${builds[@]}"
