// SPDX-License-Identifier: GPL-3.0-or-later
// The installed game, in headless Chromium on a copy of the built site: its
// manifest and icons; a first visit that leaves the service worker active
// with every file of the build cached; a reload with the network off that
// starts the game, plays to the hero's room and saves there (asking the
// browser, then and only then, to keep the site's storage); then a new build
// on the host, offered in the page's bar and taken, after which the page's
// scripts and its module are both the new build's and the old cache is gone.
//
// Usage: node offline.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { siteFromArguments } from './session.mjs';
import { serveSite } from './site_server.mjs';

// Debian's Python, which has Brotli, as the site's build uses it.
const python = process.env.KITE_PYTHON ?? '/usr/bin/python3';
const { site: built, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const web = join(dirname(fileURLToPath(import.meta.url)), '..');

// How long anything the test waits for may take on a busy machine before it
// counts as never happening; the test goes on as soon as it happens.
const patience = 120000;

/** The width and height a PNG file says it has. @param {string} file */
function pngSize(file) {
    const bytes = readFileSync(file);
    assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', `${file} is a PNG`);
    return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

/** The version the site's worker names its cache after. @param {string} site */
function workerVersion(site) {
    const match = /"version": "([0-9a-f]{16})"/.exec(readFileSync(join(site, 'sw.js'), 'utf8'));
    assert.ok(match, 'the built worker lists the files of its build');
    return match[1];
}

/** The site's own build steps, run again on `site` after a file changed. @param {string} site */
function rebuildWorker(site) {
    for (const script of ['offline_files.py', 'precompress.py']) {
        const run = spawnSync(python, [join(web, script), site], { stdio: 'inherit' });
        assert.equal(run.status, 0, `${script} ran`);
    }
}

function checkManifest(/** @type {string} */ site) {
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.name, '纸鸢时光3.0');
    assert.ok(
        manifest.short_name && manifest.short_name.length <= 12,
        'a short name that fits under an icon',
    );
    assert.equal(manifest.lang, 'zh-CN');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.orientation, 'any');
    assert.deepEqual(manifest.categories, ['games']);
    for (const colour of [manifest.theme_color, manifest.background_color])
        assert.match(colour, /^#[0-9a-f]{6}$/i);
    /** @type {Set<string>} */
    const kinds = new Set();
    for (const icon of manifest.icons) {
        const [width, height] = pngSize(join(site, icon.src));
        assert.equal(`${width}x${height}`, icon.sizes, `${icon.src} is as large as the manifest says`);
        assert.equal(icon.type, 'image/png');
        kinds.add(`${icon.purpose} ${icon.sizes}`);
    }
    for (const kind of ['any 192x192', 'any 512x512', 'maskable 192x192', 'maskable 512x512'])
        assert.ok(kinds.has(kind), `an icon for ${kind}`);
    const page = readFileSync(join(site, 'index.html'), 'utf8');
    assert.match(page, /<link rel="manifest" href="manifest.webmanifest">/);
}

const site = mkdtempSync(join(tmpdir(), 'kite3-site-'));
cpSync(built, site, { recursive: true });
checkManifest(site);
const firstVersion = workerVersion(site);

const server = await serveSite(site);
const chrome = await launchChromium();
const page = await chrome.browser.newPage();
page.setDefaultTimeout(patience);
/** @type {string[]} */
const problems = [];
page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
});
// The browser's storage requests, counted in the page.
await page.evaluateOnNewDocument(() => {
    const storage = /** @type {any} */ (navigator.storage);
    const persist = storage.persist.bind(storage);
    /** @type {any} */ (window).persistAsked = 0;
    storage.persist = () => {
        /** @type {any} */ (window).persistAsked++;
        return persist();
    };
});

// When the first window appears, and when the page registers its worker.
await page.evaluateOnNewDocument(() => {
    const noted = /** @type {any} */ (window);
    new MutationObserver((_, observer) => {
        if (!document.querySelector('section.window')) return;
        observer.disconnect();
        noted.firstWindowMs = performance.now();
    }).observe(document, { childList: true, subtree: true });
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const register = workers.register.bind(workers);
    workers.register = (...args) => {
        noted.registeredMs = performance.now();
        return register(...args);
    };
});

/** @param {string} form @param {string} control */
const at = (form, control) => `section[data-form="${form}"] [data-control="${control}"]`;
/** @param {string} form @param {string} control */
async function click(form, control) {
    const selector = at(form, control);
    await page.waitForSelector(`${selector}:not([hidden]):not(.disabled)`);
    await page.click(selector);
}
/** @param {string} piece */
const waitForPanel = (piece) =>
    page.waitForFunction(
        (selector, text) => document.querySelector(selector)?.textContent?.includes(text),
        {},
        at('Form4', 'Text1'),
        piece,
    );
/** @param {string} name */
async function shot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}
/** The caches of the site's builds, by name. */
const cacheNames = () => page.evaluate(() => caches.keys());
/** How many files a build's cache holds. @param {string} name */
const cachedFiles = (name) =>
    page.evaluate(async (cache) => (await (await caches.open(cache)).keys()).length, name);

const panel = () => page.$eval(at('Form4', 'Text1'), (e) => e.textContent ?? '');

/** From the startup window through the whole tutorial, to the room. */
async function playToTheRoom() {
    await click('Form1', 'Command1');
    await click('Form2', 'Command1');
    await page.waitForSelector('.veil input[type="text"]');
    await page.type('.veil input[type="text"]', '小明');
    await page.keyboard.press('Enter');
    await click('Form4', 'Command17');
    await waitForPanel('小明 你好!你是否是第一次玩此游戏?');
    await click('Form4', 'Option1');
    for (let press = 0; press < 80 && !(await panel()).includes('(现在干什么呢?)'); press++) {
        const before = await panel();
        await click('Form4', 'Command17');
        await page.waitForFunction(
            (selector, was) => document.querySelector(selector)?.textContent !== was,
            {},
            at('Form4', 'Text1'),
            before,
        );
    }
    assert.equal(await panel(), '(现在干什么呢?)', 'the tutorial ends in the room');
}

try {
    // The first visit: the game as from the network; the worker after it.
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`${server.url}?seed=3`, { waitUntil: 'load' });
    await page.waitForSelector(at('Form1', 'Command1'));
    const installed = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        const active = /** @type {ServiceWorker} */ (registration.active);
        if (active.state !== 'activated')
            await new Promise((done) =>
                active.addEventListener('statechange', () => active.state === 'activated' && done(null)),
            );
        return active.state;
    });
    assert.equal(installed, 'activated', 'the worker is active after the first visit');
    // The first window waited for none of the worker, the music or the font.
    const early = await page.evaluate(() => {
        const noted = /** @type {any} */ (window);
        const before = performance
            .getEntriesByType('resource')
            .filter((e) => e.startTime < noted.firstWindowMs)
            .map((e) => new URL(e.name).pathname);
        return { first: noted.firstWindowMs, registered: noted.registeredMs, before };
    });
    assert.ok(
        early.first > 0 && early.registered > early.first,
        'the worker is registered after the first window',
    );
    for (const late of ['/audio/media.opus', '/glyphs.woff2', '/sw.js'])
        assert.ok(!early.before.includes(late), `${late} is not asked for before the first window`);
    const files = Object.keys(
        JSON.parse(/"files": (\{[^}]*\})/.exec(readFileSync(join(site, 'sw.js'), 'utf8'))?.[1] ?? '{}'),
    );
    assert.ok(
        files.includes('kite-web.wasm') && files.includes('audio/media.opus'),
        'the whole game is listed',
    );
    assert.deepEqual(await cacheNames(), [`kite3-${firstVersion}`]);
    assert.equal(
        await cachedFiles(`kite3-${firstVersion}`),
        files.length,
        'every file of the build is cached',
    );
    const cdp = await page.createCDPSession();
    const { errors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, [], 'the browser reads the manifest without a complaint');
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'the browser can install the game');

    // No network: the page, its module, pictures and music from the cache.
    await page.setOfflineMode(true);
    /** @type {string[]} */
    const fromNetwork = [];
    const watchResponses = (/** @type {import('puppeteer-core').HTTPResponse} */ response) => {
        if (!response.fromServiceWorker()) fromNetwork.push(response.url());
    };
    page.on('response', watchResponses);
    const musicFetched = page.waitForResponse((r) => r.url().endsWith('/audio/media.opus'));
    musicFetched.catch(() => {});
    await page.reload({ waitUntil: 'load' });
    await playToTheRoom();
    await musicFetched;
    await shot('web-offline-room');
    assert.equal(
        await page.evaluate(() => /** @type {any} */ (window).persistAsked),
        0,
        'no storage asked for before a save',
    );
    await click('Form4', 'Image3');
    await click('Form4', 'Command15');
    await waitForPanel('纪录时间是:');
    await page.waitForFunction(() => /** @type {any} */ (window).persistAsked === 1);
    // Saved again: the notebook's button is drawn disabled once the save is done.
    await click('Form4', 'Image3');
    await click('Form4', 'Command15');
    await page.waitForSelector(`${at('Form4', 'Command15')}.disabled`);
    assert.equal(
        await page.evaluate(() => /** @type {any} */ (window).persistAsked),
        1,
        'asked once, at the first save',
    );
    page.off('response', watchResponses);
    assert.deepEqual(fromNetwork, [], 'everything came from the cache');

    // A new build on the host: a script and the module changed.
    await page.setOfflineMode(false);
    appendFileSync(join(site, 'js', 'main.js'), "\n/** @type {any} */ (window).scriptBuild = 'second';\n");
    appendFileSync(join(site, 'kite-web.mjs'), "\n/** @type {any} */ (window).moduleBuild = 'second';\n");
    rebuildWorker(site);
    const secondVersion = workerVersion(site);
    assert.notEqual(secondVersion, firstVersion, 'a changed file is a new version');
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector(at('Form1', 'Command1'));
    await page.waitForSelector('#update button');
    await shot('web-update-bar');
    // On a phone the bar fits the screen, with buttons a finger can hit.
    // (Only its size: a change of touch or mobile emulation would reload the page.)
    await page.setViewport({ width: 390, height: 844 });
    const fits = await page.$eval('#update', (bar) => {
        const box = bar.getBoundingClientRect();
        const buttons = [...bar.querySelectorAll('button')].map((b) => b.getBoundingClientRect());
        return (
            box.left >= 0 &&
            box.right <= innerWidth &&
            buttons.every((b) => b.width >= 44 && b.height >= 44 && b.right <= box.right)
        );
    });
    assert.ok(fits, 'the bar and its 44 px buttons fit a phone held upright');
    await shot('web-update-bar-phone');
    await page.setViewport({ width: 1280, height: 800 });
    assert.equal(await page.$eval('#update', (e) => e.textContent), '新版本已就绪重新载入×');
    const builds = () =>
        page.evaluate(() => [
            /** @type {any} */ (window).scriptBuild ?? 'first',
            /** @type {any} */ (window).moduleBuild ?? 'first',
        ]);
    assert.deepEqual(await builds(), ['first', 'first'], 'the old build plays until the player reloads');
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#update button')]);
    // The first window shows before the module has come: the game has started once the stage is no longer busy.
    await page.waitForSelector(at('Form1', 'Command1'));
    await page.waitForSelector('#stage:not([aria-busy])');
    assert.deepEqual(
        await builds(),
        ['second', 'second'],
        "the page's scripts and its module are the new build",
    );
    assert.equal(await page.$('#update'), null, 'nothing more to offer');
    assert.deepEqual(await cacheNames(), [`kite3-${secondVersion}`], 'the old cache is gone');
    assert.equal(await cachedFiles(`kite3-${secondVersion}`), files.length);
    assert.deepEqual(problems, []);
    console.log('offline: played to the room and saved offline; the new build was offered and taken');
} catch (error) {
    await shot('web-offline-failed');
    throw error;
} finally {
    await chrome.close();
    await server.close();
    rmSync(site, { recursive: true, force: true });
}
