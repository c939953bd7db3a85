// SPDX-License-Identifier: GPL-3.0-or-later
// English captions in windows drawn for two Chinese characters, in headless
// Chromium: no caption's words reach beyond its control, at a desktop's size
// and on a phone held upright (390x844) and sideways (844x390). First a
// window of the page's own drawing with captions of every kind that are too
// long for their controls, at three sizes: they go onto more lines where
// the control is tall enough, are drawn smaller down to the floor, and past
// it in their shorter form. Then, in the game's English (?lang=en), every
// window of the start, the tutorial and a school week.
//
// Usage: node captions.mjs SITE_DIR [SCREENSHOT_DIR]
// Exit status 77 when the site or the browser is missing (the test is skipped).

import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { at, eventually, openSession, player, siteFromArguments } from './session.mjs';

const { site, shots, launchChromium } = await siteFromArguments(process.argv.slice(2));
const session = await openSession(site, launchChromium);
const { server, page, problems } = session;
const { click, pressable, panel, playOnUntil } = player(page);

/**
 * Every caption on the screen (or inside `within`) whose words reach beyond its control: beyond
 * a side (a centred caption spills over both), or in lines below its bottom
 * that its box hides. One line per fault, measured in the page.
 */
function overflowsInPage(within = 'body') {
    /** @type {string[]} */
    const faults = [];
    const captions = document.querySelectorAll(
        ['.button', '.option', '.frame', '.label']
            .map((kind) => `${within} section.window ${kind}`)
            .join(', '),
    );
    for (const control of captions) {
        const box = control.getBoundingClientRect();
        if (control.closest('[hidden]') || box.width === 0 || box.height === 0) continue;
        const holder = control.matches('.option, .frame') ? control.firstElementChild : control;
        if (!holder?.textContent?.trim()) continue;
        const range = document.createRange();
        range.selectNodeContents(holder);
        const words = range.getBoundingClientRect();
        const style = getComputedStyle(control);
        // A frame's title sits on its border, from its outer edge.
        const onBorder = control.matches('.frame');
        const left = box.left + (onBorder ? 0 : parseFloat(style.borderLeftWidth));
        const right = box.right - (onBorder ? 0 : parseFloat(style.borderRightWidth));
        const name = `${control.closest('section')?.getAttribute('data-form')}.${
            /** @type {HTMLElement} */ (control).dataset.control
        } "${holder.textContent}"`;
        if (words.left < left - 0.5 || words.right > right + 0.5)
            faults.push(
                `${name} reaches beyond the sides (${Math.round(words.width)} px in ${Math.round(right - left)})`,
            );
        if (control.scrollHeight > control.clientHeight + 1)
            faults.push(
                `${name} has lines hidden below (${control.scrollHeight} px in ${control.clientHeight})`,
            );
    }
    return faults;
}

/** Two frames later the page has laid out what changed. */
const laidOut = () =>
    page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// The page lays out by the screen's size alone. Only the size changes:
// switching a phone's touch emulation on or off reloads the page, back to
// the startup window.
const sizes = [
    { name: 'desktop', width: 1280, height: 800 },
    { name: 'portrait', width: 390, height: 844 },
    { name: 'landscape', width: 844, height: 390 },
];

/** The screen measured at every size, with a screenshot of each. @param {string} name */
async function measure(name) {
    for (const size of sizes) {
        await page.setViewport({ ...size, deviceScaleFactor: 1 });
        await laidOut();
        assert.deepEqual(await page.evaluate(overflowsInPage), [], `${name}, ${size.name}`);
        if (shots) await page.screenshot({ path: join(shots, `captions-${name}-${size.name}.png`) });
    }
    await page.setViewport({ ...sizes[0], deviceScaleFactor: 1 });
    await laidOut();
}

/**
 * A window of the page's own drawing, 200x100 at its design size, with
 * captions too long for their controls, drawn at `scale` times that size:
 * what each control draws, at which share of the window's type size.
 * @param {number} scale
 */
function drawnInPage(scale) {
    const twips = 15;
    /** @param {string} name @param {string} kind @param {number[]} place @param {string} text @param {string} [short] */
    const control = (name, kind, [left, top, width, height], text, short) => ({
        name,
        kind,
        left: left * twips,
        top: top * twips,
        width: width * twips,
        height: height * twips,
        text,
        short,
        picture: '',
        tooltip: '',
        description: '',
        font: '',
        enabled: true,
        visible: true,
        value: false,
        border: false,
        hand: false,
        role: '',
        covered: false,
        container: -1,
        region: '',
    });
    const screen = {
        ended: false,
        windows: [
            {
                name: 'Fit',
                caption: 'Fit',
                description: '',
                width: 200 * twips,
                height: 100 * twips,
                controls: [
                    control('fits', 'button', [4, 4, 60, 20], 'Yes'),
                    control('tall', 'button', [70, 4, 44, 36], 'Start Game', 'Start'),
                    control('narrow', 'button', [120, 4, 34, 20], 'Sound Off', 'Mute'),
                    control('shrinks', 'button', [4, 44, 38, 20], 'Intellect'),
                    control('option', 'option', [60, 44, 60, 20], 'Run Away', 'Away'),
                    control('label', 'label', [130, 44, 60, 18], 'Intellect 100', 'Int. 100'),
                ],
            },
        ],
    };
    return import(`${location.origin}/js/view.js`).then(({ View }) => {
        document.querySelector('#fit-stage')?.remove();
        const stage = document.createElement('div');
        stage.id = 'fit-stage';
        Object.assign(stage.style, {
            position: 'fixed',
            left: '0',
            top: '0',
            width: `${200 * scale}px`,
            height: `${100 * scale}px`,
            zIndex: '100',
            background: '#ececec',
        });
        document.body.append(stage);
        const view = new View(stage, { onClick: () => {}, onCloseBox: () => {} });
        view.draw(screen);
        const window = /** @type {HTMLElement} */ (stage.querySelector('section.window'));
        const typeSize = parseFloat(getComputedStyle(window).fontSize);
        /** @type {Record<string, { words: string, share: number, lines: number }>} */
        const drawn = {};
        for (const element of stage.querySelectorAll('[data-control]')) {
            const holder = /** @type {HTMLElement} */ (
                element.matches('.option') ? element.firstElementChild : element
            );
            const range = document.createRange();
            range.selectNodeContents(holder);
            drawn[/** @type {HTMLElement} */ (element).dataset.control ?? ''] = {
                words: holder.textContent ?? '',
                share: Math.round((parseFloat(getComputedStyle(holder).fontSize) / typeSize) * 100) / 100,
                lines: new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size,
            };
        }
        return drawn;
    });
}

try {
    await page.setViewport({ ...sizes[0], deviceScaleFactor: 1 });
    await page.goto(`${server.url}?seed=7`, { waitUntil: 'load' });
    await page.waitForSelector(at('Form1', 'Command1'));

    // The page draws in English every picture that has an English drawing, and no other.
    const known = await page.evaluate(() =>
        import(`${location.origin}/js/view.js`).then(({ englishPictures }) => [...englishPictures()]),
    );
    const englishDrawings = readdirSync(join(site, 'pictures'), { recursive: true })
        .map(String)
        .filter((file) => file.endsWith('.en.svg'))
        .map((file) => file.replace(/\.en\.svg$/, ''));
    assert.deepEqual(known.sort(), englishDrawings.sort(), 'the English pictures the page knows');

    // The page's own window: the same rules at every size.
    for (const scale of [1, 2, 3]) {
        const drawn = await page.evaluate(drawnInPage, scale);
        const why = `at ${scale * 100}%: ${JSON.stringify(drawn)}`;
        assert.deepEqual(await page.evaluate(overflowsInPage, '#fit-stage'), [], why);
        assert.deepEqual(drawn.fits, { words: 'Yes', share: 1, lines: 1 }, why);
        assert.equal(drawn.tall.words, 'Start Game', why);
        assert.equal(drawn.tall.lines, 2, `a tall button takes two lines ${why}`);
        assert.equal(drawn.narrow.words, 'Mute', `past the floor, the shorter form ${why}`);
        assert.equal(drawn.shrinks.words, 'Intellect', why);
        assert.ok(drawn.shrinks.share < 1, `a word too long is drawn smaller ${why}`);
        for (const [name, { share }] of Object.entries(drawn))
            assert.ok(share >= 0.75 - 0.01, `${name} is drawn at ${share} of the type size ${why}`);
        assert.equal(drawn.label.lines, 1, `a label of one line keeps to one ${why}`);
        if (shots) await page.screenshot({ path: join(shots, `captions-own-${scale}.png`) });
    }
    await page.evaluate(() => document.querySelector('#fit-stage')?.remove());

    // The game in English.
    await page.goto(`${server.url}?seed=7&lang=en`, { waitUntil: 'load' });
    // The first window is drawn before the game has started; the game's
    // English comes with it.
    await page.waitForFunction(
        () => document.documentElement.lang.startsWith('en') && !document.querySelector('[aria-busy="true"]'),
        { timeout: 60000 },
    );
    await page.waitForSelector(at('Form1', 'Command1'));
    await measure('01-startup');
    await click('Form1', 'Command1');
    await page.waitForSelector(at('Form2', 'Command1'));
    await measure('02-title');
    await click('Form2', 'Command1');
    await page.waitForSelector('.veil input[type="text"]');
    await page.type('.veil input[type="text"]', 'Ming');
    await page.keyboard.press('Enter');
    await page.waitForSelector(at('Form4', 'Command17'));
    await measure('03-main');

    // The tutorial: its question, then on to the room.
    await click('Form4', 'Command17');
    await page.waitForSelector(`${at('Form4', 'Option1')}:not([hidden])`);
    await measure('04-question');
    await playOnUntil(() => pressable('Form4', 'Command3'));
    await measure('05-room');

    // A school week: the courses, the days, home again.
    await click('Form4', 'Command3');
    await playOnUntil(() => pressable('Form4', 'Command9'));
    await measure('06-courses');
    await click('Form4', 'Command9');
    await eventually(() => pressable('Form4', 'Command1'), 'the week is over');
    await measure('07-week');
    await click('Form4', 'Command1');
    await playOnUntil(() => pressable('Form4', 'Command3'));
    await measure('08-home');
    assert.ok((await panel()).length > 0, 'the story is told');
    assert.deepEqual(problems, []);
} finally {
    await session.close();
}
