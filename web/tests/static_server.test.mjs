// SPDX-License-Identifier: GPL-3.0-or-later
// The site's static server: the compressed copy a browser accepts, the file
// itself to one that accepts none, and nothing outside the site.

import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, realpathSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { acceptedEncodings, chooseFile } from '../static_server.mjs';

test('the encodings a browser accepts, weights of zero refused', () => {
    const cases = [
        { header: 'gzip, deflate, br, zstd', want: ['gzip', 'deflate', 'br', 'zstd'] },
        { header: 'gzip;q=1.0, br;q=0', want: ['gzip'] },
        { header: 'BR ; q=0.5', want: ['br'] },
        { header: '', want: [] },
        { header: undefined, want: [] },
    ];
    for (const { header, want } of cases)
        assert.deepEqual([...acceptedEncodings(header)], want, String(header));
});

test('each path gets the best copy the browser accepts, and Vary where there are copies', () => {
    const outside = realpathSync(mkdtempSync(join(tmpdir(), 'kite3-outside-')));
    const root = join(outside, 'site');
    mkdirSync(join(root, 'js'), { recursive: true });
    for (const [name, text] of [
        ['index.html', 'page'],
        ['index.html.br', 'b'],
        ['index.html.gz', 'gz'],
        ['js/main.js', 'script'],
        ['js/main.js.gz', 'g'],
        ['music.opus', 'music'],
    ])
        writeFileSync(join(root, name), text);
    writeFileSync(join(outside, 'secret.txt'), 'secret');
    symlinkSync(join(outside, 'secret.txt'), join(root, 'link.txt'));
    try {
        const cases = [
            { path: '/', accept: 'gzip, br', file: 'index.html.br', encoding: 'br', varies: true },
            { path: '/index.html', accept: 'gzip', file: 'index.html.gz', encoding: 'gzip', varies: true },
            { path: '/index.html', accept: '', file: 'index.html', encoding: null, varies: true },
            {
                path: '/js/main.js',
                accept: 'gzip, br',
                file: 'js/main.js.gz',
                encoding: 'gzip',
                varies: true,
            },
            { path: '/music.opus', accept: 'gzip, br', file: 'music.opus', encoding: null, varies: false },
        ];
        for (const { path, accept, file, encoding, varies } of cases) {
            const chosen = chooseFile(root, path, accept);
            assert.ok(chosen, path);
            assert.deepEqual(
                [chosen.file, chosen.encoding, chosen.varies],
                [join(root, file), encoding, varies],
                `${path} with "${accept}"`,
            );
        }
        assert.equal(chooseFile(root, '/index.html', 'br')?.type, 'text/html; charset=utf-8');
        for (const path of ['/../secret.txt', '/js/../../secret.txt', '/link.txt', '/js', '/missing.js'])
            assert.equal(chooseFile(root, path, 'gzip'), null, `${path} is not served`);
    } finally {
        rmSync(outside, { recursive: true, force: true });
    }
});
