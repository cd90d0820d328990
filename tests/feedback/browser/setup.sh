#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser test runs on, put into the build folder:
#   npm/             puppeteer-core, installed by `npm ci` from the lock file beside this
#                    script (never a browser: the test drives Debian's /usr/bin/chromium)
#   cache/           the npm tarballs of the two style libraries the page loads, kept
#                    between runs and checked against their pinned digests
#   cdn/npm/NAME@V/  each tarball unpacked, at the path the CDN serves it under
#   setup.sh SOURCE_DIR BINARY_DIR
set -euo pipefail

src=$1
out=$2

for tool in node npm openssl chromium; do
    command -v "$tool" >/dev/null ||
        { echo "setup: $tool is missing: run ./scripts/setup-debian.sh test" >&2; exit 1; }
done

mkdir -p "$out/npm" "$out/cache" "$out/cdn/npm"
cp "$src/package.json" "$src/package-lock.json" "$out/npm/"
(cd "$out/npm" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)

# name, version, the tarball's sha512 as the registry publishes it (base64).
packages=(
    "purecss 0.6.0 2L4MRpo/jj/ZkEt2VWllsDQe0nyyX9u3ZybLUbwFKln4P1VVGA8vFMVEwFE7cHTmkk6GfGJsdbSpOWswIkzB0w=="
    "font-awesome 4.4.0 h45v/TF2b9d6JiBnyluFrjZRyJXXkRjWbTKxb0ygTScxdP8gWdgMBaghbDuSLQFHNkj3M0eNrLxfTEiQo93ARQ=="
)

sha512() { openssl dgst -sha512 -binary "$1" | base64 -w0; }

for entry in "${packages[@]}"; do
    read -r name version digest <<<"$entry"
    tarball="$out/cache/$name-$version.tgz"
    if [ ! -f "$tarball" ] || [ "$(sha512 "$tarball")" != "$digest" ]; then
        rm -f "$tarball"
        (cd "$out/cache" && npm pack "$name@$version" --silent >/dev/null)
    fi
    if [ "$(sha512 "$tarball")" != "$digest" ]; then
        echo "setup: $tarball is not the published $name@$version" >&2
        exit 1
    fi
    dir="$out/cdn/npm/$name@$version"
    rm -rf "$dir"
    mkdir -p "$dir"
    tar -xzf "$tarball" -C "$dir" --strip-components=1 --no-same-owner
done
echo "setup: puppeteer-core $(node -p "require('$out/npm/node_modules/puppeteer-core/package.json').version"), purecss 0.6.0, font-awesome 4.4.0 in $out"
