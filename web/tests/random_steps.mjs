// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's module under node, played by a random player in the main
// window through the page's own calls: every click and key that changed
// something is a step, and stepping all the way back shows each screen
// before each step again, down to the first, and all the way forward the
// last one. The notebook's load is never clicked: it starts a history of
// its own.
//
// Usage: node random_steps.mjs SITE_DIR
// Exit status 77 when the site is missing (the test is skipped).

import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';

const site = resolve(process.argv[2] ?? 'build/web');
if (!existsSync(join(site, 'kite-web.mjs'))) {
    console.log(`skipped: no module in ${site}`);
    process.exit(77);
}

// The module is an ES module for the page; its node branch still looks for
// CommonJS's two names.
Object.assign(globalThis, { require: createRequire(import.meta.url), __dirname: site });

const actions = 1500;
const seeds = [3, 8];
// The notebook's load, which starts a history of its own.
const neverClicked = new Set(['Command16']);

/** @param {number} seed */
async function play(seed) {
    /** @type {string[]} */
    const boxes = [];
    const { default: createKite } = await import(pathToFileURL(join(site, 'kite-web.mjs')).href);
    const kite = await createKite({
        wasmBinary: readFileSync(join(site, 'kite-web.wasm')),
        page: {
            draw() {},
            ask: async () => '小明',
            /** @param {string} screen @param {string} text */
            messageBox: async (screen, text) => boxes.push(text),
            media() {},
        },
        print() {},
        printErr() {},
    });
    kite.FS.mkdir('/save');
    kite.FS.chdir('/save');
    /** @param {string} name @param {string[]} types @param {unknown[]} values */
    const call = (name, types, values) => kite.ccall(name, 'number', types, values, { async: true });
    /** @param {string} name */
    const json = (name) => JSON.parse(kite.UTF8ToString(kite[`_${name}`]()));
    const mainWindow = () => json('kite_view').windows.find((/** @type {any} */ w) => w.name === 'Form4');
    const screen = () => JSON.stringify(mainWindow());
    const state = () => json('kite_play_state');

    // In Chinese, as the texts this test compares are written.
    await call('kite_start', ['number', 'string', 'string'], [seed, 'zh-CN', '']);
    await call('kite_click', ['string', 'string'], ['Form1', 'Command1']);
    await call('kite_click', ['string', 'string'], ['Form2', 'Command1']);
    assert.ok(mainWindow(), 'the main window is open');

    let choices = seed;
    const choose = (/** @type {number} */ count) => {
        choices = (choices * 1103515245 + 12345) % 2147483648;
        return Math.floor((choices / 2147483648) * count);
    };
    /** @type {string[]} */
    const befores = [];
    for (let i = 0; i < actions; i++) {
        const targets = mainWindow()
            .controls.filter(
                (/** @type {any} */ c) =>
                    c.visible &&
                    c.enabled &&
                    (c.kind === 'button' || c.kind === 'option' || c.hand) &&
                    !neverClicked.has(c.name),
            )
            .map((/** @type {any} */ c) => c.name);
        const before = screen();
        const stepsBefore = state().stepsBack;
        if (i > 0 && (targets.length === 0 || choose(4) === 0)) {
            await call('kite_advance', ['number'], [1000]);
            assert.equal(state().stepsBack, stepsBefore, 'time passing is no step');
        } else {
            const target = i === 0 ? 'Command17' : targets[choose(targets.length)];
            await call('kite_click', ['string', 'string'], ['Form4', target]);
        }
        assert.ok(mainWindow(), `the game left the main window at action ${i}`);
        assert.deepEqual(boxes, [], 'no message box came up');
        const stepsNow = state().stepsBack;
        assert.ok(stepsNow >= stepsBefore, `the history was lost at action ${i}`);
        if (stepsNow > stepsBefore) befores.push(before);
    }
    const last = screen();
    assert.equal(state().stepsBack, befores.length);
    assert.ok(befores.length > 200, `too few steps to tell anything: ${befores.length}`);
    assert.notEqual(befores[0], last, 'the game has moved on');

    for (let k = befores.length - 1; k >= 0; k--) {
        assert.equal(await call('kite_action', ['string'], ['stepBack']), 1, `step back ${k}`);
        assert.equal(screen(), befores[k], `the screen before step ${k}`);
    }
    assert.equal(await call('kite_action', ['string'], ['stepBack']), 0, 'no step before the first');
    for (let k = 1; k < befores.length; k++) {
        assert.equal(await call('kite_action', ['string'], ['stepForward']), 1, `step forward ${k}`);
        assert.equal(screen(), befores[k], `the screen before step ${k}`);
    }
    assert.equal(await call('kite_action', ['string'], ['stepForward']), 1);
    assert.equal(screen(), last, 'all the way forward is the last screen');
    assert.equal(await call('kite_action', ['string'], ['stepForward']), 0, 'no step after the last');
    return befores.length;
}

for (const seed of seeds) console.log(`seed ${seed}: ${await play(seed)} steps back and forward`);
