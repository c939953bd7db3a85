// SPDX-License-Identifier: GPL-3.0-or-later
// The page's JSDoc types (tsc --noEmit) and its formatting (prettier
// --check), run from the committed configuration in web/.
// Exit status 77 when the tooling is not installed (npm ci in web/).

import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const tsc = join(web, 'node_modules/typescript/bin/tsc');
const prettier = join(web, 'node_modules/prettier/bin/prettier.cjs');
if (!existsSync(tsc) || !existsSync(prettier)) {
    console.log("skipped: the page's tooling is not installed (npm ci in web/)");
    process.exit(77);
}
let failed = false;
for (const args of [
    [tsc, '--noEmit', '-p', 'jsconfig.json'],
    [tsc, '--noEmit', '-p', 'jsconfig.worker.json'],
    [prettier, '--check', 'site/js', 'site/sw.js', 'static_server.mjs', 'first_window.mjs', 'tests'],
]) {
    const run = spawnSync(process.execPath, args, { cwd: web, stdio: 'inherit' });
    if (run.status !== 0) failed = true;
}
process.exit(failed ? 1 : 0);
