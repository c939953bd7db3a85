// SPDX-License-Identifier: GPL-3.0-or-later
// The endings album on the built site, in headless Chromium: the module's
// gallery for a save folder without an album, then a gallery with cells
// reached drawn as a labelled dialog, each cell an image named by its title
// and state, reached ones in colour and locked ones as dark silhouettes, the
// arrows and Tab walking the cells, Esc closing it and giving the focus back.
//
// Usage: node album.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

const [siteArg, shotsArg] = process.argv.slice(2);
const site = resolve(siteArg ?? 'build/web');
const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
if (!existsSync(join(site, 'js', 'album.js')) || !existsSync(chromium)) {
    console.log(`skipped: no site in ${site} or no browser at ${chromium}`);
    process.exit(77);
}
const { launchChromium } = await import('./chromium.mjs').catch(() => {
    console.log("skipped: the page's tooling is not installed (npm ci in web/)");
    process.exit(77);
});
const shots = shotsArg ? resolve(shotsArg) : null;
if (shots) mkdirSync(shots, { recursive: true });

/** A cell as the module writes it. */
function cell(kind, index, title, backdrop, picture, day) {
    const note = day ? `首次达成 ${day}` : '未解锁';
    return {
        kind,
        index,
        title,
        backdrop,
        picture,
        reached: day !== '',
        day,
        note,
        name: `${title},${note}`,
    };
}
const gallery = {
    count: '已达成 2 / 4',
    reached: 2,
    total: 4,
    girls: [
        {
            index: 1,
            name: '灵儿',
            portrait: 'Form4/Image23',
            count: '已达成 2 / 4',
            reached: 2,
            total: 4,
            cells: [
                cell('outcome', 3, '愿意继续了解对方', 'Form4/Image32', 'Form4/Image23', '2026-12-01'),
                cell('outcome', 4, '太突然了', 'Form4/Image30', 'Form4/Image23', ''),
                cell('ending', 2, '两年后结婚', '', 'Form4/Picture1', '2026-12-01'),
                cell('ending', 3, '两年后分手', '', 'Form4/Picture1', ''),
            ],
        },
    ],
};

const server = await serveSite(site);
const chrome = await launchChromium();
let failed = false;
try {
    const page = await chrome.browser.newPage();
    /** @type {string[]} */
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    await page.setViewport({ width: 960, height: 700 });
    await page.goto(server.url);

    // The module's own gallery: the game's save folder holds no album yet.
    const fromModule = await page.waitForFunction(
        async () => {
            const game = await import('./js/game.js');
            try {
                return JSON.parse(game.album());
            } catch {
                return null;
            }
        },
        { timeout: 20000 },
    );
    const empty = await fromModule.jsonValue();
    assert.equal(empty.count, '已达成 0 / 55');
    assert.deepEqual(
        empty.girls.map((/** @type {{ name: string }} */ g) => g.name),
        ['灵儿', '丽', '月如', '佩', '小美'],
    );
    assert.ok(empty.girls.every((/** @type {{ cells: unknown[] }} */ g) => g.cells.length === 11));

    await page.evaluate(async (json) => {
        const { showAlbum } = await import('./js/album.js');
        const opener = document.createElement('button');
        opener.id = 'opener';
        document.body.append(opener);
        opener.focus();
        // Kept on the window so the test can wait for the dialog to close.
        Object.assign(window, { albumClosed: showAlbum(json) });
    }, JSON.stringify(gallery));
    await page.waitForSelector('[role="dialog"][aria-labelledby="album-title"]');
    assert.equal(await page.$eval('#album-title', (e) => e.textContent), '结局回顾');
    assert.equal(await page.$eval('.album-summary', (e) => e.textContent), '已达成 2 / 4');
    const cells = await page.$$eval('.album-cell', (all) =>
        all.map((e) => ({
            role: e.getAttribute('role'),
            name: e.getAttribute('aria-label'),
            locked: e.matches('.locked'),
        })),
    );
    assert.deepEqual(
        cells,
        gallery.girls[0].cells.map((c) => ({ role: 'img', name: c.name, locked: !c.reached })),
    );
    // Every picture arrives, and the focus starts on the first cell.
    await page.waitForFunction(() =>
        [...document.querySelectorAll('.album img')].every(
            (i) => i instanceof HTMLImageElement && i.complete && i.naturalWidth > 0,
        ),
    );
    assert.equal(
        await page.evaluate(() => document.activeElement?.getAttribute('aria-label')),
        cells[0].name,
    );

    // Reached cells in colour, locked ones grey and dark.
    /** @param {number} at */
    async function shades(at) {
        const handle = (await page.$$('.album-cell .album-picture'))[at];
        const png = await handle.screenshot({ encoding: 'base64' });
        return page.evaluate(async (data) => {
            const image = new Image();
            image.src = `data:image/png;base64,${data}`;
            await image.decode();
            const canvas = document.createElement('canvas');
            canvas.width = image.width;
            canvas.height = image.height;
            const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
            context.drawImage(image, 0, 0);
            const { data: pixels } = context.getImageData(2, 2, image.width - 4, image.height - 4);
            let colourful = 0;
            let light = 0;
            for (let i = 0; i < pixels.length; i += 4) {
                const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
                if (Math.max(r, g, b) - Math.min(r, g, b) > 60) colourful += 1;
                light += (r + g + b) / 3;
            }
            const count = pixels.length / 4;
            return { colourful: colourful / count, light: light / count };
        }, png);
    }
    for (const [reached, locked] of [
        [0, 1],
        [2, 3],
    ]) {
        const colour = await shades(reached);
        const grey = await shades(locked);
        assert.ok(colour.colourful > 0.1, `cell ${reached} in colour: ${JSON.stringify(colour)}`);
        assert.equal(grey.colourful, 0, `cell ${locked} grey: ${JSON.stringify(grey)}`);
        assert.ok(grey.light < colour.light / 2, `cell ${locked} dark: ${JSON.stringify(grey)}`);
    }
    if (shots) await page.screenshot({ path: join(shots, 'web-24-endings-album.png') });

    // The arrows and Tab walk the cells; the game never sees the keys.
    await page.keyboard.press('ArrowRight');
    assert.equal(
        await page.evaluate(() => document.activeElement?.getAttribute('aria-label')),
        cells[1].name,
    );
    await page.keyboard.press('Tab');
    assert.equal(
        await page.evaluate(() => document.activeElement?.getAttribute('aria-label')),
        cells[2].name,
    );
    await page.keyboard.press('ArrowLeft');
    assert.equal(
        await page.evaluate(() => document.activeElement?.getAttribute('aria-label')),
        cells[1].name,
    );

    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('.album'));
    await page.evaluate(() => /** @type {any} */ (window).albumClosed);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'opener');
    assert.deepEqual(problems, []);
    console.log('the album drew its gallery and closed with Esc');
} catch (error) {
    failed = true;
    console.error(error);
} finally {
    await chrome.close();
    await server.close();
}
process.exit(failed ? 1 : 0);
