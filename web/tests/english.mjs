// SPDX-License-Identifier: GPL-3.0-or-later
// The site read in English, in headless Chromium. A browser whose first
// language is English reads the game in English with no ?lang=: the
// startup window, the title, the name box, the tutorial, the room, a school
// week, the settings, the history, the save manager with its code panel,
// the album, a message box and the page that says the game ended show no
// Chinese character anywhere, neither in the text drawn nor in any name a
// screen reader hears, at a desktop's size and on a phone held upright;
// only the name the player typed in Chinese, and each language's own name
// in the choice of 文字, may be Chinese. A Chinese browser reads the game in
// English with ?lang=en; switching to 简体中文 and back in the middle of a
// scene keeps the panel's text, the history and the open settings, each in
// the new language; the learners' key O shows the Chinese under the panel's
// English and in the history.
//
// Usage: node english.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { at, eventually, openSession, patience, player, siteFromArguments } from './session.mjs';

const { site, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const heroName = '小明';
const sizes = [
    { name: 'desktop', width: 1280, height: 800, isMobile: false, hasTouch: false },
    // A phone's screen by its size alone: switching to a mobile browser would reload the page.
    { name: 'phone', width: 390, height: 844, isMobile: false, hasTouch: false },
];

/**
 * Every Chinese character the page shows or names, in the page: the text
 * drawn (innerText, which holds only what is rendered), the names and hints
 * of every element, and the document's title; each with where it was.
 * @param {string} hero the name the player typed, which may be Chinese
 */
function chineseInPage(hero) {
    const chinese = /[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]/;
    /** @type {string[]} */
    const found = [];
    /** @param {string} where @param {string | null | undefined} text */
    const look = (where, text) => {
        const rest = (text ?? '').split(hero).join('');
        if (chinese.test(rest)) found.push(`${where}: ${rest.trim().slice(0, 60)}`);
    };
    // Each language's own name in the choice of 文字 is written in that language.
    const ownNames = (/** @type {Element} */ e) => e.closest('select[name="script"]');
    for (const e of document.body.querySelectorAll('*')) {
        if (!(e instanceof HTMLElement) || ownNames(e) || !e.checkVisibility()) continue;
        const where = e.id || e.dataset.control || e.tagName.toLowerCase();
        if (![...e.children].length) look(where, e.innerText);
        for (const name of ['title', 'aria-label', 'placeholder', 'alt', 'data-tooltip'])
            look(`${where} [${name}]`, e.getAttribute(name));
    }
    // Text beside child elements (a label holding its input).
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (!parent || ownNames(parent) || !parent.checkVisibility()) continue;
        if (parent.closest('[hidden], [aria-hidden="true"], script, style, noscript')) continue;
        look(parent.id || parent.tagName.toLowerCase(), node.nodeValue);
    }
    look('title', document.title);
    return found;
}

/**
 * The names a screen reader hears: every node of Chromium's accessibility
 * tree with its name and description.
 * @param {import('puppeteer-core').Page} page
 */
async function chineseInAccessibleNames(page) {
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const chinese = /[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]/;
    /** @type {string[]} */
    const found = [];
    /** @param {any} node @param {boolean} inChoice */
    const walk = (node, inChoice) => {
        if (!node) return;
        const choice = inChoice || node.role === 'combobox';
        for (const text of [node.name, node.description, node.value])
            if (!choice && typeof text === 'string' && chinese.test(text.split(heroName).join('')))
                found.push(`${node.role} "${text.slice(0, 60)}"`);
        for (const child of node.children ?? []) walk(child, choice);
    };
    walk(tree, false);
    return found;
}

/** The first window is up and the page's tools with it. @param {import('puppeteer-core').Page} page */
async function started(page) {
    await page.waitForSelector(at('Form1', 'Command1'));
    await page.waitForFunction(() => !document.getElementById('loading'), { timeout: patience });
    await page.waitForSelector('#settings-button:not([hidden])');
}

/** Two frames later the page has laid out what changed. @param {import('puppeteer-core').Page} page */
const laidOut = (page) =>
    page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

/**
 * The screen at a desktop's size and on a phone: no Chinese drawn or named,
 * with a screenshot of each.
 * @param {import('puppeteer-core').Page} page
 * @param {string} name
 */
async function noChinese(page, name) {
    for (const size of sizes) {
        await page.setViewport(size);
        await laidOut(page);
        assert.deepEqual(await page.evaluate(chineseInPage, heroName), [], `${name} at ${size.name} size`);
        assert.deepEqual(await chineseInAccessibleNames(page), [], `${name}'s names at ${size.name} size`);
        if (shots) await page.screenshot({ path: join(shots, `web-${name}-${size.name}.png`) });
    }
    await page.setViewport(sizes[0]);
    await laidOut(page);
}

/**
 * Opens a box of the page with a key and waits for its title.
 * @param {import('puppeteer-core').Page} page @param {string} key @param {string} title
 */
async function openWithKey(page, key, title) {
    await page.keyboard.press(key);
    await page.waitForFunction(
        (wanted) => [...document.querySelectorAll('.veil h2')].some((h) => h.textContent === wanted),
        { timeout: patience },
        title,
    );
}

/** Closes the box on top by its button. @param {import('puppeteer-core').Page} page @param {string} caption */
async function closeBox(page, caption) {
    const veils = await page.$$('.veil');
    const buttons = await veils[veils.length - 1].$$('button');
    for (const button of buttons)
        if ((await button.evaluate((b) => b.textContent)) === caption) {
            await button.click();
            await page.waitForFunction(
                (count) => document.querySelectorAll('.veil').length < count,
                {},
                veils.length,
            );
            return;
        }
    assert.fail(`no ${caption} button in the box`);
}

/** An English browser: the whole way through without a word of Chinese. */
async function readInEnglish() {
    const session = await openSession(site, () => launchChromium({ lang: 'en-US' }));
    const { page, server, problems } = session;
    const hands = player(page);
    const { click, pressable, playOnUntil, panel } = hands;
    try {
        await page.setViewport(sizes[0]);
        await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
        assert.deepEqual(await page.evaluate(() => navigator.languages[0]), 'en-US');
        await started(page);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        await noChinese(page, '01-startup');
        await click('Form1', 'Command1');
        await page.waitForSelector(at('Form2', 'Command1'));
        await noChinese(page, '02-title');
        await click('Form2', 'Command1');
        await page.waitForSelector('.veil input[type="text"]');
        await noChinese(page, '03-name');
        await page.type('.veil input[type="text"]', heroName);
        await page.keyboard.press('Enter');
        await page.waitForSelector(at('Form4', 'Command17'));
        await noChinese(page, '04-main');

        await click('Form4', 'Command17');
        await hands.waitForText('Form4', 'Text1', heroName);
        await noChinese(page, '05-question');
        await playOnUntil(() => pressable('Form4', 'Command3'));
        await noChinese(page, '06-room');

        // A school week on the browser's clock, then home.
        await click('Form4', 'Command3');
        await playOnUntil(() => pressable('Form4', 'Command9'));
        await noChinese(page, '07-courses');
        await click('Form4', 'Command9');
        await hands.waitForText('Form4', 'Text1', 'Starting the <<P.E.>> course...');
        await noChinese(page, '08-school');
        await hands.waitForText('Form4', 'Text1', 'Day 5');
        await click('Form4', 'Command1');
        await playOnUntil(() => pressable('Form4', 'Command3'));
        await noChinese(page, '09-home');

        await page.click('#settings-button');
        await page.waitForSelector('.veil select[name="script"]');
        const choices = await page.$$eval('.veil select[name="script"] option', (options) =>
            options.map((o) => o.textContent),
        );
        assert.deepEqual(
            choices.slice(1),
            ['简体中文', '繁體中文', 'English'],
            'each named in its own words',
        );
        await noChinese(page, '10-settings');
        // The saved game to export is not there yet: a message box says so.
        const exportButton = await page.$('.veil button ::-p-text(Export save)');
        assert.ok(exportButton, 'the settings offer an export');
        await exportButton.click();
        await page.waitForFunction(() => document.querySelectorAll('.veil').length === 2);
        await noChinese(page, '11-message-box');
        await closeBox(page, 'OK');
        await closeBox(page, 'Close');

        await openWithKey(page, 'h', 'History');
        await noChinese(page, '12-history');
        await closeBox(page, 'Close');
        await openWithKey(page, 'F2', 'Saves');
        await page.waitForSelector('.veil .save-code .code');
        await noChinese(page, '13-save-manager');
        await closeBox(page, 'Close');
        await openWithKey(page, 'F4', 'Endings Album');
        await noChinese(page, '14-album');
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !document.querySelector('.veil'));

        // The history reads in English too, and the toolbar names its tools so.
        const toolbar = await page.$$eval('#toolbar button:not([hidden])', (tools) =>
            tools.map((t) => t.getAttribute('aria-label') || t.textContent),
        );
        assert.ok(
            toolbar.includes('Settings') && toolbar.includes('Chinese original'),
            `the toolbar: ${toolbar}`,
        );
        assert.ok((await panel()).trim(), 'the panel says something');

        // 退出 on the startup window, reached again by a new page: the ended page.
        await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
        await started(page);
        await click('Form1', 'Command2');
        await page.waitForSelector('#ended button');
        await noChinese(page, '15-ended');
        assert.deepEqual(problems, []);
    } finally {
        await session.close();
    }
}

/** A Chinese browser asked for English in the address, switched mid-scene and back. */
async function switchMidScene() {
    const session = await openSession(site, launchChromium);
    const { page, server, problems } = session;
    const hands = player(page);
    const { click, panel } = hands;
    /** @param {string} lang */
    const documentLanguage = (lang) =>
        page.waitForFunction(
            (wanted) => document.documentElement.lang === wanted,
            { timeout: patience },
            lang,
        );
    const history = () =>
        page.evaluate(async () => {
            const game = await import('./js/game.js');
            return game.history().map((m) => m.text);
        });
    try {
        await page.setViewport(sizes[0]);
        await page.goto(`${server.url}?seed=7&lang=en`, { waitUntil: 'load' });
        assert.equal(await page.evaluate(() => navigator.languages[0]), 'zh-CN');
        await started(page);
        await documentLanguage('en');
        await click('Form1', 'Command1');
        await click('Form2', 'Command1');
        await page.waitForSelector('.veil input[type="text"]');
        await page.type('.veil input[type="text"]', 'Ming');
        await page.keyboard.press('Enter');
        await click('Form4', 'Command17');
        await hands.waitForText('Form4', 'Text1', 'Ming');
        await click('Form4', 'Option1');
        for (let press = 0; press < 3; press++) {
            const before = await panel();
            await click('Form4', 'Command17');
            await eventually(async () => (await panel()) !== before, 'the tutorial goes on');
        }
        const englishPanel = await panel();
        const englishHistory = await history();
        assert.ok(englishHistory.length >= 4, `the history: ${englishHistory}`);

        // The learners' key: the Chinese under the English, here and in the history.
        await page.keyboard.press('o');
        await page.waitForSelector(`${at('Form4', 'Text1')} .original`);
        const original = await page.$eval(`${at('Form4', 'Text1')} .original`, (e) => e.textContent ?? '');
        assert.match(original, /[\u4e00-\u9fff]/, 'the original is Chinese');
        if (shots) await page.screenshot({ path: join(shots, 'web-16-original-desktop.png') });
        await page.keyboard.press('h');
        await page.waitForSelector('.veil .history .original');
        if (shots) await page.screenshot({ path: join(shots, 'web-17-original-history-desktop.png') });
        await closeBox(page, 'Close');

        // 简体中文 from the open settings: the same moment in Chinese, the box still open.
        await page.click('#settings-button');
        await page.waitForSelector('.veil select[name="script"]');
        await page.select('.veil select[name="script"]', 'simplified');
        await documentLanguage('zh-CN');
        await page.waitForFunction(
            () => [...document.querySelectorAll('.veil h2')].some((h) => h.textContent === '设置'),
            { timeout: patience },
        );
        assert.equal(
            await page.$eval(
                '.veil select[name="script"]',
                (s) => /** @type {HTMLSelectElement} */ (s).value,
            ),
            'simplified',
        );
        const chinesePanel = await panel();
        assert.notEqual(chinesePanel, englishPanel);
        assert.match(chinesePanel, /[\u4e00-\u9fff]/);
        const chineseHistory = await history();
        assert.equal(chineseHistory.length, englishHistory.length, 'the history keeps every message');
        assert.equal(await page.$(`${at('Form4', 'Text1')} .original`), null, 'no original under Chinese');

        // And back to English: the same texts as before the switch.
        await page.select('.veil select[name="script"]', 'english');
        await documentLanguage('en');
        await page.waitForFunction(
            () => [...document.querySelectorAll('.veil h2')].some((h) => h.textContent === 'Settings'),
            { timeout: patience },
        );
        await closeBox(page, 'Close');
        await eventually(async () => (await panel()).startsWith(englishPanel.trim()), 'the panel in English');
        assert.deepEqual(await history(), englishHistory);
        assert.deepEqual(problems, []);
    } finally {
        await session.close();
    }
}

await readInEnglish();
await switchMidScene();
console.log(
    'read in English: startup, title, name box, tutorial, room, school week, settings, message box, history, save manager, album, ended; switched mid-scene and back; the Chinese under the English',
);
