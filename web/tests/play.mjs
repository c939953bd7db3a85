// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the site in headless Chromium as a player does: the startup window,
// the title, 开始游戏, a name typed into the name box, the whole tutorial with
// real clicks, stepped back and forward and skipped up to the first text never
// read on the way, the room, a school week on the browser's clock and its
// autosaves in the save manager, a save with the notebook, a reload that keeps
// every file, a load; export and import of the saved game; an autosave
// restored and exported from the save manager; an outcome reached from an
// imported record of the last June, in the album; a long press on a room
// object; a second tab of the game. No page error and no failed request may
// happen on the way.
//
// Usage: node play.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
    at,
    eventually,
    lastJuneRecord,
    openSession,
    patience,
    player,
    siteFromArguments,
    storedRecord as storedBytes,
} from './session.mjs';

const { site, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const session = await openSession(site, launchChromium);
const { server, chrome, page, problems } = session;
const {
    textOf,
    click,
    waitForText,
    pressable,
    press,
    panel,
    playOnUntil,
    startNewGame: playToTheRoom,
} = player(page);

const downloads = mkdtempSync(join(tmpdir(), 'kite3-downloads-'));
const lastJune = join(downloads, 'last-june.rec');
const cdp = await page.createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });

/** @param {string} name */
async function shot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}
const boxText = () => page.$eval('.veil .body', (e) => e.textContent ?? '');
async function closeBox() {
    await page.click('.veil .buttons button');
    await page.waitForFunction(() => !document.querySelector('.veil'), { timeout: patience });
}

/** From the startup window to the room of a new game called 小明. */
const startNewGame = () =>
    playToTheRoom((name) =>
        shot({ startup: 'web-01-startup', title: 'web-02-title', name: 'web-03-name' }[name]),
    );

/** What the main window shows: every control's text, picture, state and place. */
function screenInPage() {
    const section = document.querySelector('section[data-form="Form4"]');
    if (!section) return '';
    return JSON.stringify(
        [...section.querySelectorAll('[data-control]')].map((e) => [
            e.getAttribute('data-control'),
            e.textContent,
            /** @type {HTMLElement} */ (e).hidden,
            e.className,
            /** @type {HTMLElement} */ (e).style.cssText,
            e.querySelector('img')?.getAttribute('src') ?? '',
        ]),
    );
}
const mainScreen = () => page.evaluate(screenInPage);
/** @param {string} screen @param {boolean} equal */
const waitForScreen = (screen, equal = true) =>
    page.waitForFunction(`(${screenInPage})() ${equal ? '===' : '!=='} ${JSON.stringify(screen)}`, {
        timeout: 5000,
    });

/**
 * Steps back and forward with each of the keys and the buttons: four steps
 * back show exactly the screen of four actions before, four forward the
 * latest one again.
 * @param {string[]} screens the screens after each action, the latest last
 */
async function stepBackAndForward(screens) {
    const latest = screens[screens.length - 1];
    const fourBefore = screens[screens.length - 5];
    const ways = [
        { back: ['Backspace'], forward: ['Control', 'y'] },
        { back: ['Control', 'z'], forward: ['Control', 'Shift', 'Z'] },
        { back: ['#step-back'], forward: ['#step-forward'] },
    ];
    for (const { back, forward } of ways) {
        for (const [keys, want, name] of /** @type {const} */ ([
            [back, fourBefore, 'back'],
            [forward, latest, 'forward'],
        ])) {
            for (let step = 0; step < 4; step++) {
                const before = await mainScreen();
                if (keys[0].startsWith('#')) await page.click(keys[0]);
                else {
                    for (const key of keys) await page.keyboard.down(/** @type {any} */ (key));
                    for (const key of [...keys].reverse()) await page.keyboard.up(/** @type {any} */ (key));
                }
                await waitForScreen(before, false);
                assert.notEqual(
                    await mainScreen(),
                    before,
                    `a step ${name} with ${keys.join('+')} changes the screen`,
                );
            }
            await waitForScreen(want);
            if (name === 'back' && keys[0] === 'Backspace') await shot('web-12-stepped-back');
        }
    }
}

/** Ctrl held in a first game presses on once and stops at the text never read. */
async function skipStopsAtUnreadText() {
    const before = await panel();
    await page.keyboard.down('Control');
    await page.waitForSelector('body.skipping');
    await page.waitForSelector('body:not(.skipping)');
    await page.keyboard.up('Control');
    const now = await panel();
    assert.notEqual(now, before, 'skipping pressed on');
    await stepBackAndForwardOnce(before, now);
}

/** One step back shows `before`, one forward `now` again. @param {string} before @param {string} now */
async function stepBackAndForwardOnce(before, now) {
    await page.keyboard.press('Backspace');
    await waitForText('Form4', 'Text1', before);
    await page.keyboard.down('Control');
    await page.keyboard.press('y');
    await page.keyboard.up('Control');
    await waitForText('Form4', 'Text1', now);
}

async function playTutorial() {
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', '小明 你好!你是否是第一次玩此游戏?');
    await click('Form4', 'Option1');
    /** @type {string[]} */
    const screens = [];
    for (let press = 0; press < 60 && !(await panel()).includes('(现在干什么呢?)'); press++) {
        const before = await panel();
        await click('Form4', 'Command17');
        await page.waitForFunction(
            (selector, was) => document.querySelector(selector)?.textContent !== was,
            { timeout: 5000 },
            at('Form4', 'Text1'),
            before,
        );
        screens.push(await mainScreen());
        if (press === 20) await shot('web-04-tutorial');
        if (press === 8) await stepBackAndForward(screens);
        if (press === 10) await skipStopsAtUnreadText();
    }
    assert.equal(await panel(), '(现在干什么呢?)', 'the tutorial ends in the room');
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

/** The save manager's rows: name, game date, figures, time written. */
const saveRows = () =>
    page.$$eval('.save-manager tbody tr', (rows) =>
        rows.map((row) => [...row.querySelectorAll('td')].slice(0, 4).map((cell) => cell.textContent ?? '')),
    );

/** @returns {Promise<string[]>} every file IndexedDB keeps for the page */
function storedFiles() {
    return page.evaluate(
        () =>
            new Promise((done) => {
                const open = indexedDB.open('/save');
                open.onsuccess = () => {
                    const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
                    keys.onsuccess = () => done(keys.result.map(String).sort());
                    keys.onerror = () => done([]);
                };
                open.onerror = () => done([]);
            }),
    );
}

/** @returns {Promise<Uint8Array | null>} the saved game as IndexedDB keeps it */
async function storedRecord() {
    const bytes = await storedBytes(page);
    return bytes ? Uint8Array.from(bytes) : null;
}

try {
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
    await startNewGame();
    // The music is fetched once the game plays it, a moment after the room appears.
    const musicFetched = page.waitForResponse((r) => r.url().endsWith('/audio/media.opus'), {
        timeout: 120000,
    });
    // Ended with the browser when something else fails first.
    musicFetched.catch(() => {});
    await playTutorial();
    await shot('web-05-room');
    await musicFetched;
    await playSchoolWeek();

    // The room after the tutorial and after the school week: two autosaves.
    await page.keyboard.press('F2');
    await page.waitForFunction(
        () =>
            [...document.querySelectorAll('.save-manager td')].filter((e) => e.textContent === '自动存档')
                .length >= 2,
        { timeout: 5000 },
    );
    await shot('web-13-save-manager');
    const autosaves = await saveRows();
    assert.ok(
        autosaves.every((row) => row[0] !== '' && row[1] !== ''),
        'every row has its name and date',
    );
    await page.click('.veil .buttons button:last-child');
    await page.waitForFunction(() => !document.querySelector('.veil'));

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
    // A setting is kept in local storage under the desktop's key and word.
    await page.click('.veil input[name="skipUnread"]');
    await page.waitForFunction(() => localStorage.getItem('kite3.skipUnread') === 'true');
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

    // A reload starts the game again with every file kept.
    // The texts read are written in batches and the storage follows the
    // files after each write: wait for both rather than catch one mid-way.
    const kept = ['/save/kite3.rec', '/save/read-texts.dat', '/save/autosave'];
    await eventually(
        async () => {
            const files = await storedFiles();
            return kept.every((name) => files.includes(name));
        },
        `${kept.join(', ')} kept in IndexedDB`,
    );
    const filesBefore = await storedFiles();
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
    await page.setViewport({ width: 1280, height: 800 });
    assert.deepEqual(await storedFiles(), filesBefore, 'a reload keeps every file');
    await page.click('#settings-button');
    assert.equal(
        await page.$eval('.veil input[name="skipUnread"]', (e) => e.checked),
        true,
        'and the settings',
    );
    await page.click('.veil .buttons button:last-child');
    await page.waitForFunction(() => !document.querySelector('.veil'));

    // The oldest autosave, restored from the save manager while the notebook
    // is open, is loaded at once.
    await click('Form4', 'Image3');
    await page.waitForSelector(`${at('Form4', 'Command16')}:not(.disabled)`);
    await page.keyboard.press('F2');
    await page.waitForSelector('.save-manager tbody tr');
    const rowsNow = await saveRows();
    const oldest = rowsNow.findLastIndex((row) => row[0] === '自动存档');
    assert.ok(oldest >= 0, `the autosaves are listed after the reload: ${JSON.stringify(rowsNow)}`);
    const [, oldestDay] = rowsNow[oldest];
    const restoreButton = await page.$(`.save-manager tbody tr:nth-child(${oldest + 1}) button`);
    await restoreButton?.click();
    await page.waitForFunction(() =>
        document.querySelector('.veil .body')?.textContent?.includes('已放入 kite3.rec'),
    );
    await closeBox();
    await waitForText('Form4', 'time', oldestDay);
    await shot('web-14-restored');
    // The record it replaced is kept as a backup, in IndexedDB too.
    await page.waitForFunction(
        () =>
            new Promise((done) => {
                const open = indexedDB.open('/save');
                open.onsuccess = () => {
                    const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
                    keys.onsuccess = () =>
                        done(keys.result.some((key) => String(key).startsWith('/save/backup/')));
                };
            }),
        { timeout: 5000 },
    );

    // Exported from the manager: the same 80 bytes as kite3.rec now holds.
    await page.keyboard.press('F2');
    await page.waitForSelector('.save-manager tbody tr');
    rmSync(exported);
    const [rowExport] = await page.$$('xpath/.//tr[td[1][text()="笔记本存档"]]//button[text()="导出"]');
    await rowExport.click();
    for (let wait = 0; wait < 50 && !existsSync(exported); wait++)
        await new Promise((d) => setTimeout(d, 100));
    assert.deepEqual(
        new Uint8Array(readFileSync(exported)),
        await storedRecord(),
        'the row exported is kite3.rec',
    );
    await page.click('.veil .buttons button:last-child');
    await page.waitForFunction(() => !document.querySelector('.veil'));

    // A record from just before graduation, imported into a new game: the
    // last week of June at school, the announcement, the call to 月如 and her
    // answer, which the album shows with the day it was reached.
    writeFileSync(lastJune, lastJuneRecord());
    await page.reload({ waitUntil: 'load' });
    await startNewGame();
    await click('Form4', 'Command17');
    await click('Form4', 'Option2');
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', 'OK!那就开始吧!');
    await page.keyboard.press('F2');
    const [importRow] = await page.$$('xpath/.//button[text()="导入..."]');
    const [lastJuneChooser] = await Promise.all([page.waitForFileChooser(), importRow.click()]);
    await lastJuneChooser.accept([lastJune]);
    // The box that tells it stands over the save manager (whose 存档码 panel
    // says 并读取 too: the box is found by the file it names); its button.
    const ok = await page.waitForFunction(() =>
        [...document.querySelectorAll('body > .veil')]
            .find((veil) =>
                veil.querySelector('.body')?.textContent?.includes('last-june.rec:已放入 kite3.rec 并读取'),
            )
            ?.querySelector('.buttons button'),
    );
    await /** @type {import('puppeteer-core').ElementHandle<Element>} */ (ok).click();
    await page.waitForFunction(() => document.querySelectorAll('.veil').length === 1);
    await page.click('.veil .buttons button:last-child');
    await waitForText('Form4', 'time', '2002 年 6 月 28 日');
    await click('Form4', 'Command3');
    await playOnUntil(() => pressable('Form4', 'Command9'));
    await click('Form4', 'Command9');
    await page.waitForFunction(
        (selector) => document.querySelector(selector)?.textContent?.includes('第五日'),
        { timeout: 15000 },
        at('Form4', 'Text1'),
    );
    await click('Form4', 'Command1');
    await playOnUntil(async () => (await panel()).includes('好了,现在就可以打电话了...'));
    await click('Form4', 'Image4');
    await click('Form4', 'Image27');
    // Her answer, the ending, and the window of the ending's animation.
    await playOnUntil(async () => (await page.$('section[data-form="Form5"]')) !== null);
    await page.keyboard.press('F4');
    await page.waitForSelector('.album .album-cell.reached');
    await shot('web-16-album');
    const reached = await page.$$eval('.album .album-cell.reached', (items) =>
        items.map((e) => e.textContent ?? ''),
    );
    assert.ok(
        reached.some((text) => text.includes(new Date().toISOString().slice(0, 4))),
        `the album shows what was reached and when: ${reached.join(' ')}`,
    );
    await page.click('.veil .buttons button:last-child');

    // A second tab says the game is open elsewhere and starts nothing; it
    // takes over once the first one is closed.
    const second = await chrome.browser.newPage();
    await second.goto(server.url, { waitUntil: 'load' });
    await second.waitForSelector('#elsewhere');
    assert.equal(await second.$(at('Form1', 'Command1')), null, 'the second tab does not play');
    if (shots) await second.screenshot({ path: join(shots, 'web-15-second-tab.png') });
    await page.close();
    await second.waitForSelector(at('Form1', 'Command1'), { timeout: 15000 });
    assert.equal(await second.$('#elsewhere'), null);
    await second.close();

    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log(
        'played: startup, title, name, tutorial stepped back and forward, skip stopping at unread text, room, school week, autosaves, long press, save, export, import, reload, load, restore, row export, two tabs',
    );
} finally {
    await session.close();
    rmSync(downloads, { recursive: true, force: true });
}
