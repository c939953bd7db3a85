// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests that play the built site in headless Chromium share: the
// site and the browser (or the exit status 77 that skips the test when
// either is missing), a page that records every error and failed request,
// waiting for what is awaited, the player's ways through the windows, and a
// saved game from the last school year to bring in.

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

// How long anything a test waits for may take on a busy machine before it
// counts as never happening; the test goes on as soon as it happens.
export const patience = 60000;

/**
 * The site and the folder for screenshots from the command line
 * (SITE_DIR [SCREENSHOT_DIR]); exits with 77 when the site, the browser or
 * the page's tooling is missing.
 * @param {string[]} args
 */
export async function siteFromArguments(args) {
    const [siteArg, shotsArg] = args;
    const site = resolve(siteArg ?? 'build/web');
    const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
    if (!existsSync(join(site, 'index.html')) || !existsSync(chromium)) {
        console.log(`skipped: no site in ${site} or no browser at ${chromium}`);
        process.exit(77);
    }
    const { launchChromium } = await import('./chromium.mjs').catch(() => {
        console.log("skipped: the page's tooling is not installed (npm ci in web/)");
        process.exit(77);
    });
    const shots = shotsArg ? resolve(shotsArg) : null;
    if (shots) mkdirSync(shots, { recursive: true });
    return { site, shots, launchChromium };
}

/**
 * Waits until `check` holds, looking again whenever the page had a moment.
 * @param {() => Promise<unknown>} check @param {string} what
 */
export async function eventually(check, what) {
    const deadline = Date.now() + patience;
    while (!(await check())) {
        if (Date.now() > deadline) assert.fail(`never happened: ${what}`);
        await new Promise((next) => setTimeout(next, 50));
    }
}

/** Settles with `promise`, or fails once patience runs out. @param {Promise<unknown>} promise @param {string} what */
export async function within(promise, what) {
    /** @type {ReturnType<typeof setTimeout> | undefined} */
    let timer;
    const late = new Promise((_, fail) => {
        timer = setTimeout(() => fail(new Error(`never happened: ${what}`)), patience);
    });
    try {
        await Promise.race([promise, late]);
    } finally {
        clearTimeout(timer);
    }
}

/**
 * The site served on a loopback port and a browser with one page on it; the
 * page's errors, failed requests and error responses go into `problems`.
 * @param {string} site
 * @param {() => Promise<{ browser: import('puppeteer-core').Browser, close: () => Promise<void> }>} launchChromium
 */
export async function openSession(site, launchChromium) {
    const server = await serveSite(site);
    const chrome = await launchChromium();
    const page = await chrome.browser.newPage();
    page.setDefaultTimeout(patience);
    /** @type {string[]} */
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
    page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    return {
        server,
        chrome,
        page,
        problems,
        async close() {
            await chrome.close();
            await server.close();
        },
    };
}

/** @param {string} form @param {string} control */
export const at = (form, control) => `section[data-form="${form}"] [data-control="${control}"]`;

/**
 * The player's hands on a page: a mouse, or a finger when `touch` is set.
 * @param {import('puppeteer-core').Page} page
 * @param {{ touch?: boolean }} [how]
 */
export function player(page, how = {}) {
    /** @param {string} form @param {string} control */
    const textOf = (form, control) => page.$eval(at(form, control), (e) => e.textContent ?? '');
    /** @param {string} form @param {string} control */
    async function click(form, control) {
        const selector = at(form, control);
        await page.waitForSelector(`${selector}:not([hidden]):not(.disabled)`, { timeout: patience });
        if (how.touch) await page.tap(selector);
        else await page.click(selector);
    }
    /** Waits until a control's text holds `piece`. @param {string} form @param {string} control @param {string} piece */
    async function waitForText(form, control, piece) {
        await page.waitForFunction(
            (selector, text) => document.querySelector(selector)?.textContent?.includes(text),
            { timeout: patience },
            at(form, control),
            piece,
        );
    }
    /** Whether a control is shown and can be pressed. @param {string} form @param {string} control */
    const pressable = (form, control) =>
        page
            .$eval(at(form, control), (e) => !e.hidden && !e.classList.contains('disabled'))
            .catch(() => false);
    /**
     * A click on a control as it is now; nothing when its window closed
     * between the look and the press (the ending closes the main window).
     * @param {string} form @param {string} control
     */
    const press = (form, control) =>
        page.evaluate(
            (selector) => {
                const control = document.querySelector(selector);
                if (control instanceof HTMLElement) control.click();
            },
            at(form, control),
        );
    const panel = () => textOf('Form4', 'Text1');

    /** Presses 继续 (answering 是 to a question) until `done` holds. @param {() => Promise<boolean>} done */
    async function playOnUntil(done) {
        for (let step = 0; step < 80; step++) {
            if (await done()) return;
            // A timer may disable a control between the look and the press: the
            // press then reaches nothing, and the next round looks again.
            if (await pressable('Form4', 'Option1')) await press('Form4', 'Option1');
            if (await pressable('Form4', 'Command17')) await press('Form4', 'Command17');
            else
                await eventually(
                    async () =>
                        (await done()) ||
                        (await pressable('Form4', 'Command17')) ||
                        (await pressable('Form4', 'Option1')),
                    // The main window may have closed meanwhile, the ending shown.
                    `the story goes on; it says: ${await panel().catch(() => '(no main window)')}`,
                );
        }
        assert.fail(`the story did not come back to the room; it says: ${await panel()}`);
    }

    /**
     * From the startup window to the room of a new game called 小明; `seen`
     * hears of each window on the way as it shows.
     * @param {(name: 'startup' | 'title' | 'name') => Promise<void>} [seen]
     */
    async function startNewGame(seen = async () => {}) {
        await page.waitForSelector(at('Form1', 'Command1'));
        await seen('startup');
        await click('Form1', 'Command1');
        await page.waitForSelector(at('Form2', 'Command1'));
        assert.equal(await textOf('Form2', 'Command1'), '开始游戏');
        await seen('title');
        await click('Form2', 'Command1');
        await page.waitForSelector('.veil input[type="text"]');
        await page.type('.veil input[type="text"]', '小明');
        await seen('name');
        await page.keyboard.press('Enter');
        await page.waitForSelector(at('Form4', 'Command17'));
    }

    return { textOf, click, waitForText, pressable, press, panel, playOnUntil, startNewGame };
}

/**
 * The saved game as the page's storage (IndexedDB) keeps it, as bytes;
 * null when there is none.
 * @param {import('puppeteer-core').Page} page
 * @returns {Promise<number[] | null>}
 */
export function storedRecord(page) {
    return page.evaluate(
        () =>
            new Promise((done) => {
                const open = indexedDB.open('/save');
                open.onsuccess = () => {
                    const get = open.result
                        .transaction('FILE_DATA')
                        .objectStore('FILE_DATA')
                        .get('/save/kite3.rec');
                    get.onsuccess = () =>
                        done(get.result ? Array.from(get.result.contents, (b) => Number(b) & 255) : null);
                    get.onerror = () => done(null);
                };
                open.onerror = () => done(null);
            }),
    );
}

/**
 * A saved game from the end of June of the last school year, with figures
 * that lead to a confession, and 月如 met at school.
 */
export function lastJuneRecord() {
    // In the order of the record's twenty fields.
    const fields = {
        stamina: 60,
        intellect: 70,
        charm: 50,
        sociability: 50,
        cultivation: 50,
        looks: 45,
        martial: 40,
        temperament: 55,
        medicine: 0,
        maturity: 130,
        favour: 120,
        money: 0,
        year: 2002,
        month: 6,
        day: 28,
        girlsMet: 0,
        schoolVisits: 50,
        jobVisits: 0,
        shopVisits: 0,
        streetWins: 50,
    };
    const bytes = new DataView(new ArrayBuffer(80));
    Object.values(fields).forEach((value, index) => bytes.setFloat32(index * 4, value, true));
    return new Uint8Array(bytes.buffer);
}
