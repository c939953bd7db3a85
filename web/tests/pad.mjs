// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the site in headless Chromium with a game pad alone, from the
// startup window to the room: a scripted navigator.getGamepads whose
// buttons and stick the test presses, in the browser's standard mapping.
// The D-pad and the stick move the focus towards the button a player
// looks at, A presses it or 继续, the name is typed as a phone's keyboard
// would and A confirms it; on the way the shoulders step back and forward,
// X turns auto on and off, Y opens the history and B closes it, Start
// opens the settings, where the D-pad moves among its controls and B
// closes them, and B takes the focus off a control. No page error and no
// failed request may happen on the way.
//
// Usage: node pad.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { at, eventually, openSession, siteFromArguments } from './session.mjs';

const { site, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const { server, page, problems, close } = await openSession(site, launchChromium);

// The buttons of the browser's standard mapping.
const button = {
    a: 0,
    b: 1,
    x: 2,
    y: 3,
    leftShoulder: 4,
    rightShoulder: 5,
    start: 9,
    up: 12,
    down: 13,
    left: 14,
    right: 15,
};

/** The pad the page sees: its buttons and axes, and how often the page has read it. */
function scriptedPad() {
    const buttons = Array.from({ length: 17 }, () => false);
    const axes = [0, 0, 0, 0];
    let reads = 0;
    const pad = () => ({
        id: 'scripted pad',
        index: 0,
        connected: true,
        mapping: 'standard',
        timestamp: performance.now(),
        axes: [...axes],
        buttons: buttons.map((pressed) => ({ pressed, touched: pressed, value: pressed ? 1 : 0 })),
    });
    Object.defineProperty(navigator, 'getGamepads', {
        configurable: true,
        value: () => {
            reads++;
            return [pad(), null, null, null];
        },
    });
    /** Sets a button or an axis; the number of reads before. */
    Object.defineProperty(window, 'scriptedPad', {
        value: {
            reads: () => reads,
            /** @param {number} index @param {boolean} pressed */
            button(index, pressed) {
                buttons[index] = pressed;
                return reads;
            },
            /** @param {number} x @param {number} y */
            stick(x, y) {
                axes[0] = x;
                axes[1] = y;
                return reads;
            },
        },
    });
}

/** Waits until the page has read the pad since `before` reads. @param {number} before */
const readSince = (before) =>
    page.waitForFunction((n) => /** @type {any} */ (window).scriptedPad.reads() > n, {}, before);

/** A button pressed until the page has seen it, then let go until it has seen that. @param {number} index */
async function press(index) {
    await readSince(
        await page.evaluate((i) => /** @type {any} */ (window).scriptedPad.button(i, true), index),
    );
    await readSince(
        await page.evaluate((i) => /** @type {any} */ (window).scriptedPad.button(i, false), index),
    );
}

/** The stick leant one way until the page has seen it, then let go. @param {number} x @param {number} y */
async function lean(x, y) {
    await readSince(await page.evaluate((a, b) => /** @type {any} */ (window).scriptedPad.stick(a, b), x, y));
    await readSince(await page.evaluate(() => /** @type {any} */ (window).scriptedPad.stick(0, 0)));
}

/** What has the focus, as the test tells one control from another. */
const focused = () =>
    page.evaluate(() => {
        const e = document.activeElement;
        if (!e || e === document.body) return '';
        const control = e.closest('[data-control]');
        return control ? control.getAttribute('data-control') : `${e.tagName}:${e.textContent}`;
    });

/**
 * Moves the focus with the D-pad (or the stick) towards a control, as a
 * player looking at it pushes towards it, until it has the focus.
 * @param {string} form @param {string} control @param {'dpad' | 'stick'} way
 */
async function moveTo(form, control, way) {
    const target = at(form, control);
    await page.waitForSelector(`${target}:not([hidden]):not(.disabled)`);
    for (let push = 0; push < 20; push++) {
        const direction = await page.evaluate((selector) => {
            const goal = document.querySelector(selector);
            const now = document.activeElement;
            if (!goal || now === goal) return null;
            if (!now || !now.closest('section[data-form]')) return 'down';
            const g = goal.getBoundingClientRect();
            const n = now.getBoundingClientRect();
            const dx = g.left + g.width / 2 - (n.left + n.width / 2);
            const dy = g.top + g.height / 2 - (n.top + n.height / 2);
            if (Math.abs(dx) > Math.abs(dy)) return dx < 0 ? 'left' : 'right';
            return dy < 0 ? 'up' : 'down';
        }, target);
        if (direction === null) return;
        const before = await focused();
        if (way === 'dpad') await press(button[direction]);
        else {
            const [x, y] = { up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0] }[direction];
            await lean(x, y);
        }
        await eventually(async () => (await focused()) !== before, `the ${way} moves the focus ${direction}`);
    }
    assert.fail(`the focus never reached ${control}; it is on ${await focused()}`);
}

const panel = () => page.$eval(at('Form4', 'Text1'), (e) => e.textContent ?? '');
const boxOpen = () => page.$('.veil').then((box) => box !== null);

/** A presses 继续 (or the box in front); the panel shows something new, or a box opens. */
async function pressOn() {
    const before = await panel();
    await press(button.a);
    await eventually(async () => (await panel()) !== before || (await boxOpen()), 'A goes on with the story');
}

async function aroundTheStory() {
    // The shoulders step back and forward.
    const now = await panel();
    await press(button.leftShoulder);
    await eventually(async () => (await panel()) !== now, 'the left shoulder steps back');
    await press(button.rightShoulder);
    await eventually(async () => (await panel()) === now, 'the right shoulder steps forward again');

    // X turns auto on and off.
    await press(button.x);
    await page.waitForSelector('body.auto');
    await press(button.x);
    await page.waitForSelector('body:not(.auto)');

    // Y opens the history, B closes it.
    await press(button.y);
    await page.waitForSelector('.veil .history');
    await shot('web-pad-history');
    await press(button.b);
    await page.waitForFunction(() => !document.querySelector('.veil'));

    // Start opens the settings; the D-pad goes from control to control in
    // them, and B closes them.
    await press(button.start);
    await page.waitForSelector('.veil');
    const first = await focused();
    await press(button.down);
    await eventually(async () => (await focused()) !== first, 'the D-pad moves in the settings');
    await shot('web-pad-settings');
    await press(button.b);
    await page.waitForFunction(() => !document.querySelector('.veil'));

    // B takes the focus off a control; A then goes on with the story.
    await moveTo('Form4', 'Command17', 'dpad');
    await press(button.b);
    await eventually(async () => (await focused()) === '', 'B takes the focus away');
}

/** @param {string} name */
async function shot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
}

try {
    await page.evaluateOnNewDocument(scriptedPad);
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });

    await moveTo('Form1', 'Command1', 'dpad');
    await shot('web-pad-startup');
    await press(button.a);
    await moveTo('Form2', 'Command1', 'stick');
    await press(button.a);

    // The name as a phone's keyboard types it; A takes it.
    await page.waitForSelector('.veil input[type="text"]');
    await page.type('.veil input[type="text"]', '小明');
    await press(button.a);
    await page.waitForSelector(at('Form4', 'Command17'));

    await pressOn();
    assert.ok((await panel()).startsWith('小明 你好!你是否是第一次玩此游戏?'), 'the opening question');
    await moveTo('Form4', 'Option1', 'dpad');
    await shot('web-pad-answer');
    await press(button.a);
    // A press lets the focus go, so that A goes on with the story again.
    await eventually(async () => (await focused()) === '', 'the answer is pressed');
    for (let step = 0; step < 80 && (await panel()) !== '(现在干什么呢?)'; step++) {
        if (step === 6) await aroundTheStory();
        await pressOn();
    }
    assert.equal(await panel(), '(现在干什么呢?)', 'the pad plays the tutorial to the room');
    await shot('web-pad-room');
    assert.deepEqual(problems, [], 'no page error and no failed request');
    console.log(
        'played with a pad: startup, title, name, the question, the tutorial, steps, auto, history, settings, the room',
    );
} finally {
    await close();
}
