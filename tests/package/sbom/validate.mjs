// SPDX-FileCopyrightText: 2026 Brastel <soporte@brastel.example>
// SPDX-License-Identifier: GPL-3.0-or-later
// Validates CycloneDX JSON SBOMs against the schema of the CycloneDX version each names, as
// @cyclonedx/cyclonedx-library ships it, with the library's own strict validator.
//   node validate.mjs NODE_MODULES SBOM.cdx.json...
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [modules, ...files] = process.argv.slice(2);
const require = createRequire(path.join(path.resolve(modules), 'x.js'));
const { Validation } = require('@cyclonedx/cyclonedx-library');
const library = require('@cyclonedx/cyclonedx-library/package.json');

let failed = 0;
for (const file of files) {
    const text = readFileSync(file, 'utf8');
    const version = JSON.parse(text).specVersion;
    const validator = new Validation.JsonStrictValidator(version);
    const errors = await validator.validate(text);
    if (errors === null) {
        console.log(`${path.basename(file)}: valid CycloneDX ${version} (schema of @cyclonedx/cyclonedx-library ${library.version})`);
    } else {
        failed++;
        console.log(`${path.basename(file)}: NOT valid CycloneDX ${version}:\n${JSON.stringify(errors, null, 2)}`);
    }
}
if (files.length === 0 || failed) process.exit(1);
