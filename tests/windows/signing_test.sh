#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# The signed build: a throw-away certificate authority and code-signing certificate made
# with openssl, the Windows program built with the PKCS#12 file and its password in an
# environment variable. osslsigncode verifies quillon.exe, quillon.com, the installer, the
# uninstaller it installs and the MSI against that authority, SHA-256; the password is
# nowhere in the build folder or the build's output; a signed file with one byte changed
# fails verification.
#   signing_test.sh SOURCE_DIR WORK_DIR CMAKE_ARGS...
set -euo pipefail
source_dir=$1
work=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in openssl osslsigncode cmake ninja wine wineserver; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run ./scripts/setup-debian.sh test"
done
rm -rf "$work"
mkdir -p "$work/ca"
ca=$work/ca
tmp=$(mktemp -d)
trap 'WINEPREFIX=$tmp/wine wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The authority and the certificate, for a day.
password="prueba-$$-$RANDOM-secreta"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$ca/ca.key" -out "$ca/ca.crt" -days 1 \
    -subj "/CN=Quillon prueba CA" -addext basicConstraints=critical,CA:TRUE \
    -addext keyUsage=critical,keyCertSign,cRLSign 2>"$tmp/openssl.log"
openssl req -newkey rsa:2048 -nodes -keyout "$tmp/sign.key" -out "$tmp/sign.csr" \
    -subj "/CN=Brastel prueba" 2>>"$tmp/openssl.log"
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >"$tmp/ext.cnf"
openssl x509 -req -in "$tmp/sign.csr" -CA "$ca/ca.crt" -CAkey "$ca/ca.key" -CAcreateserial \
    -out "$tmp/sign.crt" -days 1 -extfile "$tmp/ext.cnf" 2>>"$tmp/openssl.log"
QUILLON_TEST_P12_PASSWORD=$password openssl pkcs12 -export -inkey "$tmp/sign.key" -in "$tmp/sign.crt" \
    -certfile "$ca/ca.crt" -out "$ca/sign.p12" -passout env:QUILLON_TEST_P12_PASSWORD

build=$work/build
export QUILLON_TEST_SIGN_PASSWORD=$password
cmake -S "$source_dir" -B "$build" -G Ninja "$@" -DQUILLON_SIGN_PKCS12="$ca/sign.p12" \
    -DQUILLON_SIGN_PASSWORD_ENV=QUILLON_TEST_SIGN_PASSWORD >"$work/build.log" 2>&1 ||
    fail "configure: $(tail -20 "$work/build.log")"
cmake --build "$build" --target windows_packages >>"$work/build.log" 2>&1 ||
    fail "build: $(tail -20 "$work/build.log")"
unset QUILLON_TEST_SIGN_PASSWORD

! grep -rlF -- "$password" "$build" "$work/build.log" || fail "the password is written in the build"
echo "the password is nowhere in $build or the build's output"

verify() {
    osslsigncode verify -CAfile "$ca/ca.crt" -in "$1" >"$tmp/verify.log" 2>&1
}
packages=$build/packages
signed=("$packages/stage/quillon.exe" "$packages/stage/quillon.com")
signed+=("$packages"/quillon-*-setup.exe "$packages"/quillon-*.msi)

# The uninstaller, as the installer writes it.
export WINEPREFIX=$tmp/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe="
env -u DISPLAY wine wineboot --init >"$tmp/wineboot.log" 2>&1 || fail "wineboot failed"
env -u DISPLAY wine winecfg -v win10
env -u DISPLAY wine "$packages"/quillon-*-setup.exe /S || fail "the signed installer failed"
wineserver -w
uninstaller=$(find "$WINEPREFIX/drive_c/users" -path '*/Programs/Quillon/uninstall.exe' | head -n1)
[ -n "$uninstaller" ] || fail "the signed installer installed no uninstaller"
cp "$uninstaller" "$tmp/uninstall.exe"
signed+=("$tmp/uninstall.exe")

for file in "${signed[@]}"; do
    verify "$file" || fail "$(basename "$file") does not verify: $(cat "$tmp/verify.log")"
    grep -q 'Message digest algorithm *: SHA256' "$tmp/verify.log" ||
        fail "$(basename "$file") is not signed with SHA-256: $(cat "$tmp/verify.log")"
    grep -q 'Signature verification: ok' "$tmp/verify.log" || fail "$(cat "$tmp/verify.log")"
    echo "$(basename "$file"): signed, SHA-256, verifies against the test authority"
done
echo "osslsigncode verify of $(basename "${signed[2]}"):"
verify "${signed[2]}"
sed 's/^/    /' "$tmp/verify.log"

# One byte changed in the middle of each signed file: the signature no longer holds.
for file in "${signed[3]}" "${signed[2]}"; do
    copy=$tmp/changed-$(basename "$file")
    cp "$file" "$copy"
    offset=$(($(stat -c %s "$copy") / 2))
    byte=$(od -An -tu1 -j "$offset" -N1 "$copy" | tr -d ' ')
    printf "$(printf '\\%03o' $(((byte + 1) % 256)))" |
        dd of="$copy" bs=1 seek="$offset" conv=notrunc status=none
    ! verify "$copy" || fail "$(basename "$file") with byte $offset changed still verifies"
    echo "$(basename "$file") with byte $offset changed: verification fails"
done
echo "osslsigncode verify of the installer with one byte changed:"
sed 's/^/    /' "$tmp/verify.log"
echo "signing: ok"
