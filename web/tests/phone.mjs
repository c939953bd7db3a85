// SPDX-License-Identifier: GPL-3.0-or-later
// The site on a phone, in headless Chromium with touch emulation: the
// startup letter, the title, the name box, the tutorial, the room, a school
// week and the page's own windows, each measured held upright (390x844) and
// sideways (844x390), then from a record of the last June the phone book,
// the ending and the credits: nothing scrolls sideways, no two controls
// overlap, the
// panel's text is at least 16 CSS px upright, every other text at least 14,
// every control a finger can press at least 44x44 upright and 44 tall
// sideways. At a desktop's size the toolbar stays beside the window. A tap
// presses, a long press shows a name, a swipe to the right over the panel or
// the scene steps back to the screen before; 退出 says the game has ended and
// starts it again.
//
// Usage: node phone.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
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
} from './session.mjs';

const { site, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const session = await openSession(site, launchChromium);
const { server, page, problems } = session;
const hands = player(page, { touch: true });
const cdp = await page.createCDPSession();
const { click, waitForText, pressable, panel, playOnUntil } = hands;
const records = mkdtempSync(join(tmpdir(), 'kite3-phone-'));

const phone = { isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const sizes = [
    { name: 'portrait', width: 390, height: 844 },
    { name: 'landscape', width: 844, height: 390 },
];

/**
 * What is wrong with the screen as a finger and an eye meet it, measured in
 * the page: one line per fault.
 * @param {boolean} portrait
 */
function faultsInPage(portrait) {
    /** @type {string[]} */
    const faults = [];
    const width = innerWidth;
    const height = innerHeight;
    /** @param {Element} e */
    const named = (e) =>
        /** @type {HTMLElement} */ (e).dataset?.control ||
        e.id ||
        `${e.tagName.toLowerCase()} "${(e.textContent ?? '').trim().slice(0, 12)}"`;
    /** @param {Element} e */
    const seen = (e) => {
        const r = e.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && !e.closest('[hidden], .live, .answers, [aria-hidden="true"]');
    };
    /** What shows of an element: its box, cut by every ancestor that scrolls or clips. @param {Element} e */
    const showing = (e) => {
        const r = e.getBoundingClientRect();
        let [left, top, right, bottom] = [r.left, r.top, r.right, r.bottom];
        for (let up = e.parentElement; up; up = up.parentElement) {
            if (getComputedStyle(up).overflow === 'visible') continue;
            const c = up.getBoundingClientRect();
            [left, top, right, bottom] = [
                Math.max(left, c.left),
                Math.max(top, c.top),
                Math.min(right, c.right),
                Math.min(bottom, c.bottom),
            ];
        }
        return new DOMRect(left, top, Math.max(0, right - left), Math.max(0, bottom - top));
    };
    /** @param {DOMRect} a @param {DOMRect} b */
    const overlap = (a, b) =>
        Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)) *
        Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top));

    // What the player looks at: a box over the game, the word that the game
    // ended, or the window on top.
    const boxes = [...document.querySelectorAll('.veil .box')];
    const root =
        boxes[boxes.length - 1] ??
        document.getElementById('ended') ??
        document.querySelector('section.window:not(.inactive)');
    if (!root) return ['nothing on the screen'];
    if (document.documentElement.scrollWidth > width) faults.push('the page scrolls sideways');
    for (const e of [root, ...root.querySelectorAll('*')]) {
        const sideways = ['auto', 'scroll'].includes(getComputedStyle(e).overflowX);
        if (sideways && e.scrollWidth > e.clientWidth + 1) faults.push(`${named(e)} scrolls sideways`);
    }
    // Under a box the toolbar is out of reach, veiled like the game.
    const toolbar = boxes.length ? [] : [...document.querySelectorAll('#toolbar button')].filter(seen);
    const parts = [...root.querySelectorAll('*'), ...toolbar].filter(seen);

    for (const e of parts) {
        // What the scene cuts off (a strip running past it, the room round
        // a close look at a picture on it) is not on the screen.
        const r = e.closest('.region.scene') ? showing(e) : e.getBoundingClientRect();
        if (r.width > 0 && (r.left < -0.5 || r.right > width + 0.5))
            faults.push(`${named(e)} reaches out of the screen sideways`);
        const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent?.trim());
        if (!ownText) continue;
        const size = parseFloat(getComputedStyle(e).fontSize);
        const least = portrait && e.matches('.region.panel .textbox') ? 16 : 14;
        if (size < least - 0.01) faults.push(`${named(e)} writes at ${size} px, under ${least}`);
    }

    // Everything a finger can press: by its own box, a check box by its
    // label; an object on the scene by the area that answers a touch.
    const pressables = parts.filter(
        (e) =>
            e.matches('button, input, select, [role="radio"], [role="button"], .album-cell') &&
            !(e.closest('.region.scene') && showing(e).width * showing(e).height === 0),
    );
    for (const e of pressables) {
        let box = (e.closest('label') ?? e).getBoundingClientRect();
        if (e.matches('.region.scene [role="button"]')) box = touchArea(e);
        const wide = box.width >= 43.5;
        const tall = box.height >= 43.5;
        if (!tall || (portrait && !wide))
            faults.push(`${named(e)} is ${Math.round(box.width)}x${Math.round(box.height)} px for a finger`);
    }

    // Nothing overlaps: the parts of a window, and the controls and texts
    // outside the scene, where pictures lie on pictures by design.
    const leaves = parts.filter(
        (e) => !e.closest('.region.scene') && (pressables.includes(e) || e.matches('.textbox, .label')),
    );
    const blocks = [...leaves, ...root.querySelectorAll(':scope > .region'), ...toolbar].filter(seen);
    for (let i = 0; i < blocks.length; i++)
        for (let j = i + 1; j < blocks.length; j++) {
            const [a, b] = [blocks[i], blocks[j]];
            if (a.contains(b) || b.contains(a)) continue;
            if (overlap(showing(a), showing(b)) > 1) faults.push(`${named(a)} overlaps ${named(b)}`);
        }
    return faults;

    /**
     * The area around a scene's object where a touch reaches it, 22 px out
     * from its centre each way at most. Where another object of the scene
     * stops it, the objects lie too close together for 44 px each: then the
     * least target size with its spacing, 24 px, must remain. The screen's
     * edge counts as the object's, since a finger cannot go beyond it.
     * @param {Element} e
     */
    function touchArea(e) {
        const r = e.getBoundingClientRect();
        const cx = r.left + r.width / 2;
        const cy = r.top + r.height / 2;
        /** @param {number} dx @param {number} dy @returns {{ far: number, neighbour: boolean }} */
        const reach = (dx, dy) => {
            for (let d = 1; d <= 22; d++) {
                const x = cx + dx * d;
                const y = cy + dy * d;
                if (x < 0 || y < 0 || x >= width || y >= height) return { far: 22, neighbour: false };
                const hit = document.elementFromPoint(x, y)?.closest('[data-control]');
                if (hit !== e) return { far: d - 1, neighbour: Boolean(hit?.matches('[role="button"]')) };
            }
            return { far: 22, neighbour: false };
        };
        /** @param {{ far: number, neighbour: boolean }[]} ways */
        const size = (ways) => {
            const extent = ways[0].far + ways[1].far + 1;
            return ways.some((w) => w.neighbour) && extent >= 24 ? 44 : extent;
        };
        const across = size([reach(-1, 0), reach(1, 0)]);
        const down = size([reach(0, -1), reach(0, 1)]);
        return new DOMRect(cx - across / 2, cy - down / 2, across, down);
    }
}

/** Two frames later the page has laid out what changed. */
const laidOut = () =>
    page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

/**
 * The screen measured upright and sideways, with a screenshot of each.
 * @param {string} name
 */
async function measure(name) {
    for (const size of sizes) {
        await page.setViewport({ ...phone, width: size.width, height: size.height });
        await laidOut();
        const faults = await page.evaluate(faultsInPage, size.name === 'portrait');
        assert.deepEqual(faults, [], `${name}, ${size.name}`);
        if (shots) await page.screenshot({ path: join(shots, `${name}-${size.name}.png`) });
    }
    await page.setViewport({ ...phone, width: sizes[0].width, height: sizes[0].height });
    await laidOut();
}

/** What the main window shows: every control's text, picture and state. */
function screenInPage() {
    const section = document.querySelector('section[data-form="Form4"]');
    return JSON.stringify(
        [...(section?.querySelectorAll('[data-control]') ?? [])].map((e) => [
            e.getAttribute('data-control'),
            e.textContent,
            /** @type {HTMLElement} */ (e).hidden,
            // Whether a text shows more below depends on its scrolling, not on the game.
            e.className.replace(/ ?more-below/, ''),
            e.querySelector('img')?.getAttribute('src') ?? '',
        ]),
    );
}
const mainScreen = () => page.evaluate(screenInPage);
/** @param {string} screen @param {string} why */
async function waitForScreen(screen, why) {
    let now = '';
    await eventually(async () => (now = await mainScreen()) === screen, why).catch((error) => {
        const [want, got] = [JSON.parse(screen), JSON.parse(now)];
        const differ = want.filter(
            (/** @type {unknown} */ row, /** @type {number} */ i) =>
                JSON.stringify(row) !== JSON.stringify(got[i]),
        );
        const shown = got.filter(
            (/** @type {unknown} */ row, /** @type {number} */ i) =>
                JSON.stringify(row) !== JSON.stringify(want[i]),
        );
        throw new Error(
            `${error.message}; it shows ${JSON.stringify(shown)} instead of ${JSON.stringify(differ)}`,
        );
    });
}

/**
 * A finger drawn to the right across a region of the main window steps
 * back: the screen is again the one before the last action.
 * @param {string} region
 * @param {string} before
 */
async function swipeBack(region, before) {
    const box = await (await page.$(`section[data-form="Form4"] .region.${region}`))?.boundingBox();
    assert.ok(box, `the ${region} is on the screen`);
    const y = box.y + box.height / 2;
    const x = box.x + 20;
    // 180 px to the right in a quarter of a second; the finger comes to rest
    // before it lifts, as a hand's does: a finger flung off the glass would
    // have the browser swallow the next tap, which stops the fling.
    const start = Date.now() / 1000;
    /** @param {string} type @param {number} across @param {number} at */
    const touch = (type, across, at) =>
        cdp.send('Input.dispatchTouchEvent', {
            type: /** @type {'touchStart' | 'touchMove' | 'touchEnd'} */ (type),
            touchPoints: type === 'touchEnd' ? [] : [{ x: x + across, y: y + across / 30 }],
            timestamp: start + at,
        });
    await touch('touchStart', 0, 0);
    for (let step = 1; step <= 6; step++) await touch('touchMove', step * 30, step * 0.04);
    for (let rest = 1; rest <= 3; rest++) await touch('touchMove', 180, 0.24 + rest * 0.05);
    await touch('touchEnd', 180, 0.45);
    await waitForScreen(before, `a swipe over the ${region} steps back`);
}

try {
    await page.setViewport({ ...phone, width: sizes[0].width, height: sizes[0].height });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
    await hands.startNewGame((name) =>
        measure({ startup: '01-startup', title: '02-title', name: '03-name' }[name]),
    );
    await measure('04-main');

    // The question: a tap answers it; a swipe over the panel takes the
    // answer back, a swipe over the scene the 继续 before it.
    const beforeQuestion = await mainScreen();
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', '你是否是第一次玩此游戏?');
    await measure('05-question');
    const question = await mainScreen();
    await click('Form4', 'Option1');
    await page.waitForSelector(`${at('Form4', 'Option1')}.checked`);
    await swipeBack('panel', question);
    await swipeBack('scene', beforeQuestion);
    await click('Form4', 'Command17');
    await waitForScreen(question, '继续 asks the question again');
    await click('Form4', 'Option1');

    for (let press = 0; press < 60 && !(await panel()).includes('(现在干什么呢?)'); press++) {
        const before = await panel();
        await click('Form4', 'Command17');
        await page.waitForFunction(
            (selector, was) => document.querySelector(selector)?.textContent !== was,
            { timeout: patience },
            at('Form4', 'Text1'),
            before,
        );
        if (press === 10) await measure('06-tutorial');
    }
    await measure('07-room');

    // A long press on an object of the room shows its name and uses nothing.
    const before = await panel();
    const bed = await (await page.$(at('Form4', 'Image6')))?.boundingBox();
    assert.ok(bed, 'the bed is on the screen');
    await page.touchscreen.touchStart(bed.x + bed.width / 2, bed.y + bed.height / 2);
    await page.waitForSelector('#tip:not([hidden])');
    assert.equal(await page.$eval('#tip', (e) => e.textContent), '单人床');
    const tipSize = await page.$eval('#tip', (e) => parseFloat(getComputedStyle(e).fontSize));
    assert.ok(tipSize >= 14, `the name is written at ${tipSize} px`);
    await page.touchscreen.touchEnd();
    assert.equal(await panel(), before, 'a long press presses nothing');
    await page.waitForSelector('#tip[hidden]');
    assert.equal(await page.$('.veil'), null, 'a long press opens no settings');

    // A school week: the courses, five days, home.
    await click('Form4', 'Command3');
    await playOnUntil(() => pressable('Form4', 'Command9'));
    await measure('08-school');
    await click('Form4', 'Command9');
    await waitForText('Form4', 'Text1', '第五日');
    await click('Form4', 'Command1');
    await playOnUntil(() => pressable('Form4', 'Command3'));
    await measure('09-home');

    // The page's own windows, from the toolbar's ⚙ as a finger reaches them.
    for (const [name, button, opened] of [
        ['10-settings', '', '.veil input[name="skipUnread"]'],
        ['11-history', '历史消息 (H)', '.veil .history p'],
        ['12-save-manager', '存档管理 (F2)', '.save-manager tbody tr'],
        ['13-album', '结局回顾 (F4)', '.album .album-cell'],
    ]) {
        await page.tap('#settings-button');
        await page.waitForSelector('.veil input[name="skipUnread"]');
        if (button) {
            const [open] = await page.$$(`xpath/.//div[contains(@class,"veil")]//button[text()="${button}"]`);
            await open.tap();
        }
        await page.waitForSelector(opened);
        await measure(name);
        await page.tap('.veil .buttons button:last-child');
        await page.waitForFunction(() => !document.querySelector('.veil'));
    }

    // At a desktop's size the toolbar stands beside the window, never over
    // the panel's corner, even when the window fills the width.
    for (const [width, height] of [
        [1192, 730],
        [1280, 800],
        [800, 1000],
    ]) {
        await page.setViewport({ ...phone, width, height });
        await laidOut();
        const apart = await page.evaluate(() => {
            const window = document.querySelector('section.window')?.getBoundingClientRect();
            return [...document.querySelectorAll('#toolbar button:not([hidden])')].every((button) => {
                const r = button.getBoundingClientRect();
                return (
                    window &&
                    (r.right <= window.left ||
                        r.left >= window.right ||
                        r.bottom <= window.top ||
                        r.top >= window.bottom)
                );
            });
        });
        assert.ok(apart, `the toolbar stays beside the window at ${width}x${height}`);
    }
    await page.setViewport({ ...phone, width: sizes[0].width, height: sizes[0].height });

    // The last week of June from a record brought in through the save
    // manager: school, the call that the girls' numbers are in the phone
    // book, 月如's answer, the ending and the credits after it.
    const lastJune = join(records, 'last-june.rec');
    writeFileSync(lastJune, lastJuneRecord());
    // Brought in where a new game could load one: before the first lesson.
    await page.reload({ waitUntil: 'load' });
    await hands.startNewGame();
    await click('Form4', 'Command17');
    await click('Form4', 'Option2');
    await click('Form4', 'Command17');
    await waitForText('Form4', 'Text1', 'OK!那就开始吧!');
    await page.tap('#settings-button');
    await page.waitForSelector('.veil input[name="skipUnread"]');
    const [manager] = await page.$$('xpath/.//div[contains(@class,"veil")]//button[text()="存档管理 (F2)"]');
    await manager.tap();
    const [importRow] = await page.$$('xpath/.//button[text()="导入..."]');
    const [chooser] = await Promise.all([page.waitForFileChooser(), importRow.tap()]);
    await chooser.accept([lastJune]);
    const told = await page.waitForFunction(() =>
        [...document.querySelectorAll('body > .veil')]
            .find((veil) => veil.querySelector('.body')?.textContent?.includes('last-june.rec:'))
            ?.querySelector('.buttons button'),
    );
    await /** @type {import('puppeteer-core').ElementHandle<Element>} */ (told).tap();
    await page.waitForFunction(() => document.querySelectorAll('.veil').length === 1);
    await page.tap('.veil .buttons button:last-child');
    await page.waitForFunction(() => !document.querySelector('.veil'));
    await waitForText('Form4', 'time', '2002 年 6 月 28 日');
    await click('Form4', 'Command3');
    await playOnUntil(() => pressable('Form4', 'Command9'));
    await click('Form4', 'Command9');
    await waitForText('Form4', 'Text1', '第五日');
    await click('Form4', 'Command1');
    await playOnUntil(async () => (await panel()).includes('好了,现在就可以打电话了...'));
    await click('Form4', 'Image4');
    await page.waitForSelector(`${at('Form4', 'Image27')}:not([hidden])`);
    await measure('15-phone-book');
    // Each name a finger's height from the next, its own target.
    const entries = await page.$$eval('section[data-form="Form4"] [data-control]', (all) =>
        all
            .filter((e) => ['Image25', 'Image26', 'Image27'].includes(e.getAttribute('data-control') ?? ''))
            .map((e) => e.getBoundingClientRect().top),
    );
    entries.sort((a, b) => a - b);
    for (let i = 1; i < entries.length; i++)
        assert.ok(
            entries[i] - entries[i - 1] >= 44,
            `the phone book's names lie ${entries.join(', ')} px down`,
        );
    await click('Form4', 'Image27');
    await playOnUntil(async () => (await page.$('section[data-form="Form5"]')) !== null);
    await click('Form5', 'Command6');
    await page.waitForSelector('section[data-form="Form6"]');
    await measure('16-credits');

    // 退出 on the startup window: the tab says the game ended and offers another.
    await page.reload({ waitUntil: 'load' });
    await click('Form1', 'Command2');
    await page.waitForSelector('#ended button');
    await measure('14-ended');
    await page.tap('#ended button');
    await page.waitForSelector(at('Form1', 'Command1'));

    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log(
        'measured upright and sideways: startup, title, name, main window, question, tutorial, room, school, home, settings, history, save manager, album, phone book, credits, ended; swiped back over the panel and the scene; long press; toolbar beside the window at desktop sizes',
    );
} finally {
    await session.close();
    rmSync(records, { recursive: true, force: true });
}
