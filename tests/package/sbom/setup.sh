#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the SBOM validation's npm packages (@cyclonedx/cyclonedx-library, whose CycloneDX
# JSON schemas the test validates against, and the JSON-schema validator it drives) into
# the build folder with `npm ci`, from the lock file beside this script.
#   setup.sh SOURCE_DIR BINARY_DIR
set -euo pipefail
src=$1 out=$2
for tool in node npm; do
    command -v "$tool" >/dev/null ||
        { echo "setup: $tool is missing: run ./scripts/setup-debian.sh test" >&2; exit 1; }
done
mkdir -p "$out/npm"
cp "$src/package.json" "$src/package-lock.json" "$out/npm/"
(cd "$out/npm" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
echo "setup: @cyclonedx/cyclonedx-library $(node -p "require('$out/npm/node_modules/@cyclonedx/cyclonedx-library/package.json').version") in $out/npm"
