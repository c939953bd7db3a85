// SPDX-License-Identifier: GPL-3.0-or-later
// The startup window before the module: with the module's download held
// back, the page already shows the startup window with its picture, and a
// press on it then (a click, a finger's tap, a key) waits instead of being
// lost or failing; once the module is let through, the press reaches the
// game and play goes on. Left alone, the window the module draws is the one
// the page showed, in the same elements and byte for byte the same.
//
// Usage: node first_window.mjs SITE_DIR
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { at, openSession, patience, player, siteFromArguments } from './session.mjs';

const { site, launchChromium } = await siteFromArguments(process.argv.slice(2));
const session = await openSession(site, launchChromium);
const { server, problems } = session;

const desktop = { width: 1280, height: 800 };
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

/**
 * @typedef {{
 *   name: string,
 *   screen: import('puppeteer-core').Viewport,
 *   press: (page: import('puppeteer-core').Page) => Promise<unknown>,
 *   then: (page: import('puppeteer-core').Page) => Promise<void>,
 * }} Case
 */

/** The title has come: the press on 开始 reached the game; then on to the name box. @param {import('puppeteer-core').Page} page */
async function onToTheNameBox(page) {
    const hands = player(page, { touch: Boolean((await page.viewport())?.hasTouch) });
    await page.waitForSelector(at('Form2', 'Command1'));
    assert.equal(await hands.textOf('Form2', 'Command1'), '开始游戏');
    await hands.click('Form2', 'Command1');
    await page.waitForSelector('.veil input[type="text"]');
}

/** @type {Case[]} */
const cases = [
    {
        name: 'a click of the mouse on 开始',
        screen: desktop,
        press: (page) => page.click(at('Form1', 'Command1')),
        then: onToTheNameBox,
    },
    {
        name: "a finger's tap on 开始, on a phone held upright",
        screen: phone,
        press: (page) => page.tap(at('Form1', 'Command1')),
        then: onToTheNameBox,
    },
    {
        name: 'F2, the save manager',
        screen: desktop,
        press: (page) => page.keyboard.press('F2'),
        then: async (page) => {
            await page.waitForSelector('.veil .save-manager');
        },
    },
];

/** What the startup window shows, element by element, and whether it is still the one first drawn. */
function startupWindowInPage() {
    const section = document.querySelector('section[data-form="Form1"]');
    const noted = /** @type {any} */ (window);
    noted.firstSection ??= section;
    return { html: section?.outerHTML ?? '', same: section !== null && section === noted.firstSection };
}

/**
 * A page whose request for the module is held until `release` is called.
 * @param {import('puppeteer-core').Viewport} screen
 */
async function pageWithModuleHeld(screen) {
    // A browser of its own: nothing kept from an earlier case.
    const chrome = await launchChromium();
    const page = await chrome.browser.newPage();
    page.setDefaultTimeout(patience);
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    await page.setViewport(screen);
    await page.setRequestInterception(true);
    /** @type {import('puppeteer-core').HTTPRequest[]} */
    const held = [];
    /** @type {() => void} */
    let asked = () => {};
    const moduleAsked = new Promise((done) => (asked = () => done(undefined)));
    let releasing = false;
    page.on('request', (request) => {
        if (!releasing && /\/kite-web\.(mjs|wasm)$/.test(new URL(request.url()).pathname)) {
            held.push(request);
            asked();
        } else request.continue();
    });
    // The load event would wait for the held module; the page's own scripts have run by then.
    await page.goto(`${server.url}?seed=5`, { waitUntil: 'domcontentloaded' });
    await moduleAsked;
    return {
        page,
        close: () => chrome.close(),
        release() {
            releasing = true;
            for (const request of held) request.continue();
        },
    };
}

/** Until the module is let through: the window is up, waiting, with its picture. @param {import('puppeteer-core').Page} page */
async function checkShownWhileHeld(page) {
    await page.waitForSelector(`${at('Form1', 'Command1')}:not([hidden])`);
    await page.waitForFunction(() =>
        [...document.querySelectorAll('section[data-form="Form1"] img')].some(
            (img) =>
                /** @type {HTMLImageElement} */ (img).complete &&
                /** @type {HTMLImageElement} */ (img).naturalWidth > 0,
        ),
    );
    const shown = await page.evaluate(() => ({
        busy: document.getElementById('stage')?.getAttribute('aria-busy'),
        loading: document.getElementById('loading') !== null,
        width: document.querySelector('section[data-form="Form1"]')?.getBoundingClientRect().width ?? 0,
        settings: /** @type {HTMLElement} */ (document.getElementById('settings-button')).hidden,
    }));
    assert.equal(shown.busy, 'true', 'the stage says it is still busy');
    assert.equal(shown.loading, false, 'the window is drawn in place of the loading title');
    assert.equal(shown.settings, true, "the toolbar waits for the game's settings");
    assert.ok(shown.width > 300, `the startup window is laid out (${shown.width} px wide)`);
}

try {
    for (const each of cases) {
        const { page, release, close } = await pageWithModuleHeld(each.screen);
        await checkShownWhileHeld(page);
        await each.press(page);
        // Nothing has happened yet, and nothing failed: the press waits for the game.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(undefined))));
        assert.equal(await page.$(at('Form2', 'Command1')), null, `${each.name}: held until the game starts`);
        assert.equal(await page.$('.veil'), null, `${each.name}: held until the game starts`);
        release();
        await each.then(page);
        await page.waitForSelector('#stage:not([aria-busy])');
        await close();
    }

    // Left alone: the module takes over the page's window without changing it.
    const { page, release, close } = await pageWithModuleHeld(desktop);
    await checkShownWhileHeld(page);
    const before = await page.evaluate(startupWindowInPage);
    release();
    await page.waitForSelector('#stage:not([aria-busy])');
    await page.waitForSelector('#settings-button:not([hidden])');
    const after = await page.evaluate(startupWindowInPage);
    assert.ok(after.same, 'the module draws into the elements the page drew');
    assert.equal(after.html, before.html, 'the window the module draws is the one the page showed');
    // And it plays: 开始 goes on to the title.
    await player(page).click('Form1', 'Command1');
    await onToTheNameBox(page);
    await close();

    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log('first window: shown before the module, presses held and delivered, taken over unchanged');
} finally {
    await session.close();
}
