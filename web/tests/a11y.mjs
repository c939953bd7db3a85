// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a screen reader and a keyboard meet it, in headless Chromium:
// no accessibility fault on the startup window, the title, the name box, the
// main window, the save manager, the album and the settings; the main window's controls with their roles
// and names in Chromium's accessibility tree; Tab at school never lands on
// the room's objects under the school picture; with Traditional characters
// chosen, every text on screen is the converter's Traditional text.
//
// Usage: node a11y.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serveSite } from './site_server.mjs';

const [siteArg, shotsArg] = process.argv.slice(2);
const site = resolve(siteArg ?? 'build/web');
const chromium = process.env.KITE_CHROMIUM ?? '/usr/bin/chromium';
if (!existsSync(join(site, 'index.html')) || !existsSync(chromium)) {
    console.log(`skipped: no site in ${site} or no browser at ${chromium}`);
    process.exit(77);
}
const tooling = await Promise.all([import('./chromium.mjs'), import('@axe-core/puppeteer')]).catch(() => {
    console.log("skipped: the page's tooling is not installed (npm ci in web/)");
    process.exit(77);
});
const [{ launchChromium }, { AxePuppeteer }] = tooling;
const shots = shotsArg ? resolve(shotsArg) : null;
if (shots) mkdirSync(shots, { recursive: true });

const server = await serveSite(site);
const chrome = await launchChromium();
const page = await chrome.browser.newPage();
/** @type {string[]} */
const problems = [];
page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
});

/** @param {string} form @param {string} control */
const at = (form, control) => `section[data-form="${form}"] [data-control="${control}"]`;
/** @param {string} form @param {string} control */
async function click(form, control) {
    const selector = at(form, control);
    await page.waitForSelector(`${selector}:not([hidden]):not(.disabled)`, { timeout: 5000 });
    await page.click(selector);
}
/** @param {string} name */
async function shot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}
const panel = () => page.$eval(at('Form4', 'Text1'), (e) => e.textContent ?? '');
/** Whether a control is shown and can be pressed. @param {string} form @param {string} control */
const pressable = (form, control) =>
    page.$eval(at(form, control), (e) => !e.hidden && !e.classList.contains('disabled')).catch(() => false);

/** Every accessibility fault axe finds on the page as it is now. @param {string} where */
async function expectNoViolations(where) {
    const results = await new AxePuppeteer(page)
        .withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'])
        .analyze();
    const found = results.violations.map(
        (v) =>
            `${v.id} (${v.impact}): ${v.help}\n    ${v.nodes.map((n) => n.target.join(' ')).join('\n    ')}`,
    );
    assert.deepEqual(found, [], `${where}: axe finds no violation`);
}

/**
 * @typedef {{ role: string, name?: string, checked?: boolean | 'mixed', disabled?: boolean, children?: Node[] }} Node
 * @param {Node | null} node @returns {Node[]}
 */
function flatten(node) {
    return node ? [node, ...(node.children ?? []).flatMap(flatten)] : [];
}

/**
 * The tree without the nodes that only hold others, as a screen reader reads it.
 * @param {Node} node @returns {Node}
 */
function prune(node) {
    const children = (node.children ?? []).flatMap((child) => {
        const kept = prune(child);
        return ['generic', 'none', 'InlineTextBox'].includes(kept.role) && !kept.name
            ? (kept.children ?? [])
            : [kept];
    });
    return { ...node, children };
}

/** The main window's part of the page's tree: the one region the keyboard can reach. */
async function mainWindowTree() {
    const whole = /** @type {Node | null} */ (await page.accessibility.snapshot({ interestingOnly: false }));
    const regions = flatten(whole && prune(whole)).filter((n) => n.role === 'region');
    assert.equal(regions.length, 1, 'one window is open to a screen reader; the others are under it');
    return regions[0];
}

async function checkMainWindowTree() {
    const tree = await mainWindowTree();
    assert.ok(tree);
    assert.equal(tree.role, 'region');
    assert.match(
        tree.name ?? '',
        /^纸鸢时光3\.0 游戏画面$/,
        "the window is named by its title and the game's description",
    );
    const nodes = flatten(tree);
    /** @param {string} role @param {string} name */
    const find = (role, name) => nodes.find((n) => n.role === role && n.name === name);
    const wanted = [
        ['button', '继续', 'the story goes on with a button'],
        ['textbox', '消息栏', 'the panel is a text named by its description'],
        ['image', '主角的房间', 'the room is a picture with its description'],
        ['button', '单人床', 'a room object is a button named by its tooltip'],
        ['radiogroup', '是/否', 'the answers make one group'],
        ['radio', '是', 'an answer is a radio button'],
        ['radio', '否', 'the other answer too'],
    ];
    for (const [role, name, why] of wanted)
        assert.ok(find(role, name), `${why}: no ${role} "${name}" in\n${JSON.stringify(tree, null, 1)}`);
    const radios = nodes.filter((n) => n.role === 'radio').map((n) => n.name);
    const group = find('radiogroup', '是/否');
    assert.deepEqual(
        flatten(group ?? null)
            .filter((n) => n.role === 'radio')
            .map((n) => n.name),
        radios,
        'the answers are inside their group',
    );
    const frames = nodes.filter(
        (n) => n.role === 'group' && (n.children ?? []).some((c) => c.role === 'button'),
    );
    assert.ok(frames.length > 0, 'a frame is a group holding its buttons');
    assert.ok(!find('image', '学校'), 'the school picture, hidden in the room, is not in the tree');
}

/** The visible texts on the page, in document order: text, titles, names. */
function shownTexts() {
    return page.evaluate(() => {
        /** @type {string[]} */
        const texts = [document.title];
        const visible = (/** @type {Element} */ e) => e.checkVisibility?.() ?? true;
        const walker = document.createTreeWalker(
            document.body,
            NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT,
        );
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            if (node.nodeType === Node.TEXT_NODE) {
                const parent = node.parentElement;
                if (parent && visible(parent) && parent.tagName !== 'SCRIPT' && node.nodeValue?.trim())
                    texts.push(node.nodeValue);
            } else {
                const element = /** @type {Element} */ (node);
                for (const name of ['title', 'aria-label'])
                    if (element.hasAttribute(name) && visible(element))
                        texts.push(element.getAttribute(name) ?? '');
            }
        }
        return texts;
    });
}

/** The page's converter, run on its own beside the page. @param {string[]} texts @param {string} file */
function convertedByTheConverter(texts, file) {
    return page.evaluate(
        async (texts, file) => {
            const { default: createScript } = await import('/script/kite-script.mjs');
            const module = await createScript({ locateFile: (/** @type {string} */ f) => `/script/${f}` });
            const data = new Uint8Array(await (await fetch(`/script/${file}`)).arrayBuffer());
            const at = module._malloc(data.length);
            module.HEAPU8.set(data, at);
            if (!module._script_load(1, at, data.length)) throw new Error('the dictionaries do not load');
            return texts.map((text) => {
                const size = module.lengthBytesUTF8(text) + 1;
                const where = module._malloc(size);
                module.stringToUTF8(text, where, size);
                const converted = module.UTF8ToString(module._script_convert(1, where));
                module._free(where);
                return converted;
            });
        },
        texts,
        file,
    );
}

/** From the startup window to the room of a new game called 小明, checking each window on the way. */
async function startNewGame() {
    await page.waitForSelector(at('Form1', 'Command1'));
    await expectNoViolations('the startup window');
    await click('Form1', 'Command1');
    await page.waitForSelector(at('Form2', 'Command1'));
    await expectNoViolations('the title window');
    await click('Form2', 'Command1');
    await page.waitForSelector('.veil input[type="text"]');
    await page.type('.veil input[type="text"]', '小明');
    await expectNoViolations('the name box');
    await page.keyboard.press('Enter');
    await page.waitForSelector(at('Form4', 'Command17'));
    await page.waitForFunction(() => !document.querySelector('.veil'));
}

/** Presses 继续 (answering 是 to a question) until `done` holds. @param {() => Promise<boolean>} done */
async function playOnUntil(done) {
    for (let step = 0; step < 100; step++) {
        if (await done()) return;
        if (await pressable('Form4', 'Option1')) await click('Form4', 'Option1');
        if (await pressable('Form4', 'Command17')) await click('Form4', 'Command17');
        else await page.waitForFunction(() => true, { polling: 'raf' });
    }
    assert.fail(`the story did not get there; it says: ${await panel()}`);
}

/** Tab round the window twice: every stop is a control the player sees on top, with the focus ring. */
async function tabRound() {
    /** @type {string[]} */
    const stops = [];
    const count = await page.$$eval('section:not([inert]) .control', (all) => all.length);
    for (let press = 0; press < count * 2 && press < 80; press++) {
        await page.keyboard.press('Tab');
        const stop = await page.evaluate(() => {
            const active = /** @type {HTMLElement | null} */ (document.activeElement);
            if (!active || !active.dataset.control) return { name: '', onTop: false, hidden: true, ring: '' };
            const box = active.getBoundingClientRect();
            const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
            return {
                name: active.dataset.control,
                onTop: Boolean(hit && (hit === active || active.contains(hit))),
                hidden: active.getAttribute('aria-hidden') === 'true',
                ring: getComputedStyle(active).outlineStyle,
            };
        });
        assert.ok(stop.name, 'Tab lands on a control');
        assert.ok(stop.onTop, `Tab landed on ${stop.name}, which lies under another control`);
        assert.ok(!stop.hidden, `Tab landed on ${stop.name}, which a screen reader is told is not there`);
        assert.notEqual(stop.ring, 'none', `${stop.name} shows where the focus is`);
        stops.push(stop.name);
    }
    return stops;
}

/**
 * With a Mandarin voice, read-aloud says each new text of the story and the
 * caption the keyboard reaches; with Traditional characters, in Taiwan's voice.
 */
async function checkReadAloud() {
    // A browser context of its own: its own storage, and no other tab of the game.
    const context = await chrome.browser.createBrowserContext();
    const speaking = await context.newPage();
    speaking.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    await speaking.evaluateOnNewDocument(() => {
        /** @type {Array<{ text: string, lang: string }>} */
        const spoken = [];
        const voices = [
            { name: '普通话', lang: 'zh-CN', default: true, localService: true, voiceURI: 'cmn' },
            { name: '國語', lang: 'zh-TW', default: false, localService: true, voiceURI: 'cmn-tw' },
        ];
        Object.assign(window, { spoken });
        Object.defineProperty(window, 'speechSynthesis', {
            value: {
                getVoices: () => voices,
                speak: (/** @type {any} */ u) => spoken.push({ text: u.text, lang: u.voice.lang }),
                cancel() {},
                addEventListener() {},
            },
        });
        Object.defineProperty(window, 'SpeechSynthesisUtterance', {
            value: class {
                constructor(/** @type {string} */ text) {
                    this.text = text;
                }
            },
        });
    });
    /** @param {string} piece @param {string} lang */
    const said = (piece, lang) =>
        speaking.waitForFunction(
            (piece, lang) =>
                /** @type {any} */ (window).spoken.some(
                    (/** @type {{ text: string, lang: string }} */ s) =>
                        s.text.includes(piece) && s.lang === lang,
                ),
            { timeout: 5000 },
            piece,
            lang,
        );
    try {
        await speaking.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
        await speaking.waitForSelector(at('Form1', 'Command1'));
        await speaking.click('#settings-button');
        await speaking.waitForSelector('.veil input[name="readAloud"]:not([disabled])');
        await speaking.click('.veil input[name="readAloud"]');
        await speaking.select('.veil select', 'simplified');
        await speaking.click('.veil .buttons button');
        await speaking.waitForFunction(() => !document.querySelector('.veil'));
        await speaking.click(at('Form1', 'Command1'));
        await speaking.waitForSelector(`${at('Form2', 'Command1')}:not(.disabled)`);
        await speaking.click(at('Form2', 'Command1'));
        await speaking.waitForSelector('.veil input[type="text"]');
        await speaking.type('.veil input[type="text"]', '小明');
        await speaking.keyboard.press('Enter');
        await speaking.waitForSelector(`${at('Form4', 'Command17')}:not(.disabled)`);
        await speaking.click(at('Form4', 'Command17'));
        await said('你是否是第一次玩此游戏', 'zh-CN');
        // Tab on to the first control that can be pressed: its caption is said.
        let focused = '';
        for (let press = 0; press < 10 && !focused; press++) {
            await speaking.keyboard.press('Tab');
            focused = await speaking.evaluate(() =>
                document.activeElement?.matches('button, [role="radio"], [role="button"]')
                    ? (document.activeElement.textContent ?? '')
                    : '',
            );
        }
        assert.ok(focused, 'Tab reached a control with a caption');
        await said(focused, 'zh-CN');
        // With Traditional characters, the story is said in Taiwan's voice, as it is shown.
        await speaking.keyboard.press('Escape');
        await speaking.click('#settings-button');
        await speaking.waitForSelector('.veil select');
        await speaking.select('.veil select', 'traditional');
        await speaking.waitForFunction(() => document.documentElement.lang === 'zh-TW');
        await speaking.click('.veil .buttons button');
        await speaking.waitForFunction(() => !document.querySelector('.veil'));
        await speaking.click(at('Form4', 'Option2'));
        await speaking.click(at('Form4', 'Command17'));
        await said('那就開始吧', 'zh-TW');
    } finally {
        await context.close();
    }
}

try {
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
    await startNewGame();
    await click('Form4', 'Command17');
    await page.waitForFunction(
        (s) => document.querySelector(s)?.textContent?.includes('你是否是第一次玩此游戏'),
        {},
        at('Form4', 'Text1'),
    );
    // The answers are up: the main window as a screen reader meets it.
    await checkMainWindowTree();
    await expectNoViolations('the main window asking a question');
    const live = await page.$eval('#stage .live', (e) => e.textContent ?? '');
    assert.match(live, /你是否是第一次玩此游戏/, 'the new text is in the live region');
    await click('Form4', 'Option2');
    await playOnUntil(() => pressable('Form4', 'Command3'));
    await expectNoViolations('the main window in the room');

    // The page's own windows over the room: the save manager and the album.
    for (const [keyName, what] of [
        ['F2', 'the save manager'],
        ['F4', 'the album'],
    ]) {
        await page.keyboard.press(/** @type {import('puppeteer-core').KeyInput} */ (keyName));
        await page.waitForSelector('.veil .buttons button');
        await expectNoViolations(what);
        const [closing] = await page.$$('xpath/.//div[contains(@class, "buttons")]/button[text()="关闭"]');
        assert.ok(closing, `${what} has a button to close it`);
        await closing.click();
        await page.waitForFunction(() => !document.querySelector('.veil'));
    }

    // In the room Tab reaches the room's objects.
    const roomStops = await tabRound();
    assert.ok(roomStops.includes('Image6'), `Tab reaches the bed in the room: ${roomStops.join(' ')}`);
    await page.keyboard.press('Escape');

    // At school the room's objects lie under the school picture.
    await click('Form4', 'Command3');
    await page.waitForSelector(`${at('Form4', 'Image8')}:not([hidden])`);
    await playOnUntil(() => pressable('Form4', 'Command9'));
    const schoolStops = await tabRound();
    await shot('web-a11y-01-focus-at-school');
    for (const object of ['Image2', 'Image3', 'Image4', 'Image5', 'Image6', 'Image7'])
        assert.ok(
            !schoolStops.includes(object),
            `Tab at school never lands on ${object}: ${schoolStops.join(' ')}`,
        );
    assert.ok(
        schoolStops.includes('Command9'),
        `Tab at school reaches the courses: ${schoolStops.join(' ')}`,
    );
    await page.keyboard.press('Escape');

    // The settings, then Traditional characters chosen in them.
    await page.click('#settings-button');
    await page.waitForSelector('.veil select');
    await expectNoViolations('the settings');
    // This browser has no voice: read-aloud is shown off, with the reason.
    assert.deepEqual(
        await page.$eval('.veil input[name="readAloud"]', (e) => [
            /** @type {HTMLInputElement} */ (e).disabled,
            e.nextElementSibling?.textContent,
        ]),
        [true, '这个浏览器没有普通话的语音'],
    );
    const simplified = await shownTexts();
    await page.select('.veil select', 'traditional');
    await page.waitForFunction(() => document.documentElement.lang === 'zh-TW');
    await page.waitForFunction(() => document.title !== '纸鸢时光3.0');
    const shown = await shownTexts();
    await shot('web-a11y-02-traditional-settings');
    const expected = await convertedByTheConverter(simplified, 's2twp.txt');
    assert.equal(shown.length, expected.length, 'the same texts are on screen');
    const missed = shown.flatMap((text, i) =>
        text === expected[i] ? [] : [`${simplified[i]} → ${text}, not ${expected[i]}`],
    );
    assert.deepEqual(missed, [], 'every text on screen is in Traditional characters');
    assert.ok(shown.filter((text, i) => text !== simplified[i]).length > 10, 'many texts changed');
    assert.equal(await page.$eval('#settings-button', (e) => e.getAttribute('aria-label')), '設定');
    await expectNoViolations('the settings in Traditional characters');
    await page.click('.veil .buttons button');
    await page.waitForFunction(() => !document.querySelector('.veil'));
    await shot('web-a11y-03-traditional-school');

    // The story goes on in Traditional characters; the game's own text is unchanged underneath.
    await click('Form4', 'Command9');
    await page.waitForFunction(
        (s) => document.querySelector(s)?.textContent?.includes('開始學習<<體育>>科目'),
        {},
        at('Form4', 'Text1'),
    );
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector(at('Form1', 'Command1'));
    await page.waitForFunction(() => document.documentElement.lang === 'zh-TW');
    await page.waitForFunction(
        (s) => document.querySelector(s)?.textContent === '開始',
        {},
        at('Form1', 'Command1'),
    );

    await checkReadAloud();

    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log(
        'checked: axe on seven windows, the accessibility tree, read-aloud, Tab in the room and at school, Traditional characters',
    );
} finally {
    await chrome.close();
    await server.close();
}
