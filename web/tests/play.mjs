// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the site in headless Chromium as a player does: the startup window,
// the title, 开始游戏, a name typed into the name box, the whole tutorial with
// real clicks, the room, a school week on the browser's clock, a save with the notebook, a reload, a load; export
// and import of the saved game; a long press on a room object. No page error
// and no failed request may happen on the way.
//
// Usage: node play.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

const [siteArg, shotsArg] = process.argv.slice(2);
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

// How long anything the test waits for may take on a busy machine before it
// counts as never happening; the test goes on as soon as it happens.
const patience = 60000;

/**
 * Waits until `check` holds, looking again whenever the page had a moment.
 * @param {() => Promise<unknown>} check @param {string} what
 */
async function eventually(check, what) {
    const deadline = Date.now() + patience;
    while (!(await check())) {
        if (Date.now() > deadline) assert.fail(`never happened: ${what}`);
        await new Promise((next) => setTimeout(next, 50));
    }
}

/** Settles with `promise`, or fails once patience runs out. @param {Promise<unknown>} promise @param {string} what */
async function within(promise, what) {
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

const downloads = mkdtempSync(join(tmpdir(), 'kite3-downloads-'));
const session = await page.createCDPSession();
await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

/** @param {string} form @param {string} control */
const at = (form, control) => `section[data-form="${form}"] [data-control="${control}"]`;
/** @param {string} form @param {string} control */
const textOf = (form, control) => page.$eval(at(form, control), (e) => e.textContent ?? '');
/** @param {string} form @param {string} control */
async function click(form, control) {
    const selector = at(form, control);
    await page.waitForSelector(`${selector}:not([hidden]):not(.disabled)`, { timeout: patience });
    await page.click(selector);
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
/** @param {string} name */
async function shot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}
const panel = () => textOf('Form4', 'Text1');
const boxText = () => page.$eval('.veil .body', (e) => e.textContent ?? '');
async function closeBox() {
    await page.click('.veil .buttons button');
    await page.waitForFunction(() => !document.querySelector('.veil'), { timeout: patience });
}

/** From the startup window to the room of a new game called 小明. */
async function startNewGame() {
    await page.waitForSelector(at('Form1', 'Command1'));
    await shot('web-01-startup');
    await click('Form1', 'Command1');
    await page.waitForSelector(at('Form2', 'Command1'));
    assert.equal(await textOf('Form2', 'Command1'), '开始游戏');
    await shot('web-02-title');
    await click('Form2', 'Command1');
    await page.waitForSelector('.veil input[type="text"]');
    await page.type('.veil input[type="text"]', '小明');
    await shot('web-03-name');
    await page.keyboard.press('Enter');
    await page.waitForSelector(at('Form4', 'Command17'));
}

async function playTutorial() {
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', '小明 你好!你是否是第一次玩此游戏?');
    await click('Form4', 'Option1');
    for (let press = 0; press < 60 && !(await panel()).includes('(现在干什么呢?)'); press++) {
        await click('Form4', 'Command17');
        if (press === 20) await shot('web-04-tutorial');
    }
    assert.equal(await panel(), '(现在干什么呢?)', 'the tutorial ends in the room');
}

/** Whether a control is shown and can be pressed. @param {string} form @param {string} control */
const pressable = (form, control) =>
    page.$eval(at(form, control), (e) => !e.hidden && !e.classList.contains('disabled')).catch(() => false);

/** Presses 继续 (answering 是 to a question) until `done` holds. @param {() => Promise<boolean>} done */
async function playOnUntil(done) {
    for (let step = 0; step < 80; step++) {
        if (await done()) return;
        if (await pressable('Form4', 'Option1')) await click('Form4', 'Option1');
        if (await pressable('Form4', 'Command17')) await click('Form4', 'Command17');
        else
            await eventually(
                async () =>
                    (await done()) ||
                    (await pressable('Form4', 'Command17')) ||
                    (await pressable('Form4', 'Option1')),
                `the story goes on; it says: ${await panel()}`,
            );
    }
    assert.fail(`the story did not come back to the room; it says: ${await panel()}`);
}

/** A week at school: five days on the one-second timers, then home. */
async function playSchoolWeek() {
    const firstDay = await textOf('Form4', 'time');
    await click('Form4', 'Command3');
    await playOnUntil(() => pressable('Form4', 'Command9'));
    await click('Form4', 'Command9');
    await waitForText('Form4', 'Text1', '开始学习<<体育>>科目...');
    await shot('web-06-school');
    await page.waitForFunction(
        (selector) => document.querySelector(selector)?.textContent?.includes('第五日'),
        { timeout: patience },
        at('Form4', 'Text1'),
    );
    assert.notEqual(await textOf('Form4', 'time'), firstDay, 'the days went by');
    await click('Form4', 'Command1');
    await playOnUntil(() => pressable('Form4', 'Command3'));
}

/** @returns {Promise<Uint8Array | null>} the saved game as IndexedDB keeps it */
function storedRecord() {
    return page
        .evaluate(
            () =>
                new Promise((done) => {
                    const open = indexedDB.open('/save');
                    open.onsuccess = () => {
                        const get = open.result
                            .transaction('FILE_DATA')
                            .objectStore('FILE_DATA')
                            .get('/save/kite3.rec');
                        get.onsuccess = () => done(get.result ? Array.from(get.result.contents) : null);
                        get.onerror = () => done(null);
                    };
                    open.onerror = () => done(null);
                }),
        )
        .then((bytes) => (bytes ? Uint8Array.from(/** @type {number[]} */ (bytes)) : null));
}

try {
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
    await startNewGame();
    await playTutorial();
    await shot('web-05-room');
    // The page asks for the music when the room starts it, a moment after
    // the room is drawn.
    await within(
        server.requested('/audio/media.opus'),
        "the room's music is fetched where the game plays it",
    );
    await playSchoolWeek();

    // A long press on an object shows its name and does not use it.
    const before = await panel();
    const bed = await page.$(at('Form4', 'Image6'));
    const box = await bed?.boundingBox();
    assert.ok(box, 'the bed is on screen');
    await page.touchscreen.touchStart(box.x + box.width / 2, box.y + box.height / 2);
    await page.waitForSelector('#tip:not([hidden])', { timeout: patience });
    assert.equal(await page.$eval('#tip', (e) => e.textContent), '单人床');
    await page.touchscreen.touchEnd();
    await shot('web-07-long-press');
    assert.equal(await panel(), before, 'a long press does not click');

    // Rest, so that the saved day is not the first day; then save.
    await click('Form4', 'Image6');
    await waitForText('Form4', 'Text1', '好好休息一下吧');
    const savedDay = await textOf('Form4', 'time');
    assert.notEqual(savedDay, '1999 年 9 月 1 日');
    await click('Form4', 'Image3');
    await click('Form4', 'Command15');
    await waitForText('Form4', 'Text1', `纪录时间是:${savedDay}`);
    /** @type {Uint8Array | null} */
    let stored = null;
    await eventually(async () => (stored = await storedRecord()), 'the save reaches IndexedDB');
    assert.equal(stored?.length, 80, 'the save reaches IndexedDB as 80 bytes');

    // Export gives those same 80 bytes.
    await page.click('#settings-button');
    await page.waitForSelector('.veil', { timeout: patience });
    await shot('web-08-settings');
    const [exportButton] = await page.$$('xpath/.//button[text()="导出存档"]');
    await exportButton.click();
    const exported = join(downloads, 'kite3.rec');
    await eventually(async () => existsSync(exported), 'the export is downloaded');
    assert.deepEqual(new Uint8Array(readFileSync(exported)), stored, 'the export is the saved record');

    // A broken file is refused by name and changes nothing.
    const broken = join(downloads, 'broken.rec');
    writeFileSync(broken, new Uint8Array(12));
    const [importButton] = await page.$$('xpath/.//button[text()="导入存档"]');
    const [chooser] = await Promise.all([page.waitForFileChooser(), importButton.click()]);
    await chooser.accept([broken]);
    await page.waitForFunction(
        () => document.querySelector('.veil .body')?.textContent?.includes('broken.rec'),
        { timeout: patience },
    );
    assert.match(await boxText(), /broken\.rec 不能导入/);
    await closeBox();
    assert.deepEqual(await storedRecord(), stored, 'a refused import keeps the saved game');

    // A reload starts the game again; the notebook loads the saved day.
    await page.reload({ waitUntil: 'load' });
    await startNewGame();
    await click('Form4', 'Command17');
    await click('Form4', 'Option2');
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', 'OK!那就开始吧!');
    assert.equal(await textOf('Form4', 'time'), '1999 年 9 月 1 日');
    await click('Form4', 'Command16');
    await waitForText('Form4', 'Text1', `进度时间为: ${savedDay}`);
    assert.equal(await textOf('Form4', 'time'), savedDay);
    await shot('web-09-loaded');

    for (const [name, width, height] of [
        ['web-10-phone', 390, 844],
        ['web-11-wide', 1920, 1080],
    ]) {
        await page.setViewport({ width: Number(width), height: Number(height) });
        await shot(String(name));
    }

    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log(
        'played: startup, title, name, tutorial, room, school week, long press, save, export, import, reload, load',
    );
} finally {
    await chrome.close();
    await server.close();
    rmSync(downloads, { recursive: true, force: true });
}
