// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first window without a browser: the startup window written
// into the page when the site is built, and the scripts the page asks for
// before the first window.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join, normalize } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { withScreen } from '../first_window.mjs';

const site = join(dirname(fileURLToPath(import.meta.url)), '..', 'site');
const page = readFileSync(join(site, 'index.html'), 'utf8');

/** The screen the page carries, read back as the page reads it. @param {string} html */
function carried(html) {
    const text = /<script type="application\/json" id="first-window">([^<]*)<\/script>/.exec(html)?.[1];
    assert.ok(text !== undefined, 'the page carries the element whole');
    return JSON.parse(text);
}

test('the startup window is written into the page and read back unchanged, whatever its texts say', () => {
    const cases = [
        { name: 'a plain window', text: '开始' },
        { name: 'a text that would end the element', text: '</script><p>x</p>' },
        { name: 'a text with the signs of a replacement pattern', text: "$& $1 $' $`" },
        { name: 'a text with a line break and quotes', text: '第一行\r\n"第二行"' },
    ];
    for (const { name, text } of cases) {
        const screen = {
            windows: [{ name: 'Form1', caption: '', controls: [{ name: 'Command1', text }] }],
            ended: false,
        };
        const written = withScreen(page, screen);
        assert.deepEqual(carried(written), screen, name);
        assert.equal(
            written.split('</script>').length,
            page.split('</script>').length,
            `${name}: no element ended early`,
        );
    }
});

test('a page without the element for the first window is refused', () => {
    assert.throws(() => withScreen('<!doctype html><title>x</title>', { windows: [] }), /no element/);
});

test('the page asks at once for every script of the first window, and for the module only after it', () => {
    const preloaded = new Set(
        [...page.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => normalize(m[1])),
    );
    // Every module main.js reaches through static imports.
    const wanted = new Set();
    const visit = (/** @type {string} */ file) => {
        if (wanted.has(file)) return;
        wanted.add(file);
        const source = readFileSync(join(site, file), 'utf8');
        for (const [, from] of source.matchAll(/^import [^;]*? from '(\.[^']+)';/gms))
            visit(normalize(join(dirname(file), from)));
    };
    visit('js/main.js');
    assert.ok(wanted.has('js/view.js') && wanted.has('js/spatial.js'), 'the walk follows imports of imports');
    for (const file of wanted) assert.ok(preloaded.has(file), `${file} is asked for by the page itself`);
    assert.doesNotMatch(page, /href="kite-web\.(mjs|wasm)"/, 'the module waits for the first window');
});
