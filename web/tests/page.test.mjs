// SPDX-License-Identifier: GPL-3.0-or-later
// The page's parts that need no browser: the one queue of calls into the
// game, the media commands as the page plays them, the page's scripts
// naming no game window or control, and the pad's moves and repeats.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { enqueue, idle } from '../site/js/queue.js';
import { Sound } from '../site/js/sound.js';
import { chosenScript } from '../site/js/script.js';
import { focusOrder } from '../site/js/focus.js';
import { arrange, hasRegions, phoneScreen, sceneBox } from '../site/js/layout.js';
import { Lasting } from '../site/js/lasting.js';
import { T, learnWords, pageLanguage, showLanguage } from '../site/js/words.js';
import { nearestToward } from '../site/js/spatial.js';
import { PadRepeat, readPads, stickDirection } from '../site/js/pad.js';

test('a queued call starts only after the one waiting before it has returned', async () => {
    /** @type {string[]} */
    const order = [];
    /** @type {(value?: unknown) => void} */
    let answerBox = () => {};
    /** @type {(value?: unknown) => void} */
    let firstStarted = () => {};
    const started = new Promise((resolve) => (firstStarted = resolve));
    const first = enqueue(async () => {
        order.push('first starts');
        firstStarted();
        await new Promise((resolve) => (answerBox = resolve));
        order.push('first ends');
    });
    const second = enqueue(() => order.push('second runs'));
    // Once the first has started and everything already due has run, the
    // second would have run by now if it did not wait.
    await started;
    await new Promise((resolve) => setImmediate(resolve));
    assert.deepEqual(order, ['first starts']);
    assert.equal(idle(), false);
    answerBox();
    await Promise.all([first, second]);
    assert.deepEqual(order, ['first starts', 'first ends', 'second runs']);
    assert.equal(idle(), true);
});

test('a call that fails does not stop the ones after it', async () => {
    const original = console.error;
    console.error = () => {};
    try {
        const failing = enqueue(() => {
            throw new Error('broken');
        });
        await assert.rejects(failing, /broken/);
        assert.equal(await enqueue(() => 'still runs'), 'still runs');
        assert.equal(idle(), true);
    } finally {
        console.error = original;
    }
});

/** A game window or control named in a script, as `Form4` or `Command17` would be. */
const gameName = /\b(Form|Command|Image|Picture|Option|Label|Text|Timer|Frame|Check|Combo|List|Shape)\d+\b/;

test("the check for a game window's or control's name tells them from the page's own words", () => {
    const cases = [
        { line: "const panel = view.windows.get('Form4');", named: true },
        { line: "if (control === 'Command17') press();", named: true },
        { line: 'el.dataset.control = `Image${n}`; // Image23', named: true },
        { line: 'const top = view.top(); // the window on top', named: false },
        { line: 'section[data-form] [data-control]', named: false },
        { line: "const Form = 'window'; const Text = 2;", named: false },
    ];
    for (const { line, named } of cases) assert.equal(gameName.test(line), named, line);
});

test("the page's scripts name no game window or control", () => {
    const folder = new URL('../site/js/', import.meta.url);
    for (const file of readdirSync(folder).filter((name) => name.endsWith('.js'))) {
        const text = readFileSync(new URL(file, folder), 'utf8');
        text.split('\n').forEach((line, index) =>
            assert.doesNotMatch(line, gameName, `${file}:${index + 1} names a game window or control`),
        );
    }
});

class FakeAudio {
    /** @param {string} src */
    constructor(src) {
        this.src = src;
        this.loop = false;
        this.volume = 1;
        this.currentTime = 0;
        this.playing = false;
        FakeAudio.made.push(this);
    }
    play() {
        this.playing = true;
        return Promise.resolve();
    }
    pause() {
        this.playing = false;
    }
    /** @type {FakeAudio[]} */
    static made = [];
}

/** @typedef {import('../site/js/sound.js').MediaAction} MediaAction */

test("the music follows the module's actions and waits for the first click or key", () => {
    FakeAudio.made = [];
    /** @type {any} */ (globalThis).Audio = FakeAudio;
    const sound = new Sound({ music: 50, effects: 100, muted: false });
    /** @type {MediaAction[]} */
    const opening = [
        { action: 'load', id: 1, file: 'media.mid', sound: 'music' },
        { action: 'play', id: 1, file: 'media.mid', sound: 'music', from: 0, loop: true },
    ];
    opening.forEach((a) => sound.act(a));
    const [music] = FakeAudio.made;
    assert.equal(music.src, 'audio/media.opus');
    assert.equal(music.loop, true);
    assert.equal(music.volume, 0.5);
    assert.equal(music.playing, false, 'no sound before the player has pressed anything');
    sound.unlock();
    assert.equal(music.playing, true, 'the music starts with the first press');
    music.currentTime = 42;
    sound.act({ action: 'stop', id: 1 });
    assert.equal(music.playing, false);
    sound.act({ action: 'play', id: 1, file: 'media.mid', sound: 'music', from: 0, loop: true });
    assert.equal(music.playing, true);
    assert.equal(music.currentTime, 0, 'every play starts at the beginning');
    sound.act({ action: 'unload', id: 1 });
    assert.equal(music.playing, false);
    assert.equal(sound.devices.size, 0);
    sound.act({ action: 'stop', id: 1 });
    assert.equal(music.playing, false, 'an action for a closed device does nothing');
    sound.act({ action: 'load', id: 2, file: 'MEDIA.MID', sound: 'music' });
    assert.equal(FakeAudio.made.length, 2, 'a device opened again is a new one');
    sound.setLevels({ music: 50, effects: 100, muted: true });
    assert.equal(FakeAudio.made[1].volume, 0);
});

test('the effects play only after the first press; failed commands make no sound', () => {
    FakeAudio.made = [];
    /** @type {any} */ (globalThis).Audio = FakeAudio;
    const sound = new Sound({ music: 100, effects: 30, muted: false });
    const original = console.info;
    console.info = () => {};
    try {
        sound.act({ action: 'play', id: 1, file: 'dao.wav', sound: 'effect', from: 0, loop: false });
        assert.equal(FakeAudio.made[0].playing, false, 'not heard before the first press');
        sound.unlock();
        assert.equal(FakeAudio.made[0].playing, false, 'and not played late');
        sound.act({ action: 'play', id: 1, file: 'dao.wav', sound: 'effect', from: 0, loop: false });
        sound.act({ action: 'failed', message: '无法执行媒体命令 "play Animation wait"', reported: false });
        sound.act({ action: 'load', id: 3, file: 'unknown.wav', sound: 'effect' });
    } finally {
        console.info = original;
    }
    assert.deepEqual(
        FakeAudio.made.map((a) => [a.src, a.volume, a.playing, a.loop]),
        [['audio/dao.wav', 0.3, true, false]],
    );
    assert.deepEqual(sound.failures, ['无法执行媒体命令 "play Animation wait"']);
});

test("the characters follow the player's choice and the browser's languages", () => {
    /** @type {Array<[import('../site/js/script.js').ScriptChoice, string[], string]>} */
    const cases = [
        ['follow-system', ['zh-CN', 'zh'], 'simplified'],
        ['follow-system', ['en-US', 'de'], 'simplified'],
        ['follow-system', [], 'simplified'],
        ['follow-system', ['zh-TW'], 'taiwan'],
        ['follow-system', ['zh-HK'], 'hongkong'],
        ['follow-system', ['zh-MO', 'en'], 'hongkong'],
        ['follow-system', ['zh-Hant'], 'taiwan'],
        ['follow-system', ['zh-SG'], 'simplified'],
        // The first Chinese in the list decides.
        ['follow-system', ['en-GB', 'zh-TW', 'zh-CN'], 'taiwan'],
        ['follow-system', ['not a tag', 'zh-HK'], 'hongkong'],
        ['traditional', ['zh-CN'], 'taiwan'],
        ['traditional', ['en-US'], 'taiwan'],
        ['traditional', ['zh-HK'], 'hongkong'],
        ['simplified', ['zh-TW'], 'simplified'],
    ];
    for (const [choice, languages, want] of cases)
        assert.equal(chosenScript(choice, languages), want, `${choice} ${languages.join(',')}`);
});

test('Tab goes round what can be pressed or read, in reading order, never to a control out of sight', () => {
    /** @param {string} name @param {Partial<import('../site/js/game.js').ControlView>} more */
    const control = (name, more) => ({
        name,
        kind: 'button',
        left: 0,
        top: 0,
        width: 100,
        height: 100,
        text: '',
        picture: '',
        tooltip: '',
        description: '',
        font: '',
        enabled: true,
        visible: true,
        value: false,
        border: true,
        hand: false,
        role: '',
        covered: false,
        container: -1,
        ...more,
    });
    const window = {
        name: 'W',
        caption: '',
        description: '',
        width: 1000,
        height: 1000,
        controls: [
            control('lower right', { left: 500, top: 500 }),
            control('upper right', { left: 500, top: 0 }),
            control('upper left', { left: 0, top: 0 }),
            control('hidden', { visible: false }),
            control('disabled', { enabled: false }),
            control('under the school', { kind: 'image', hand: true, covered: true }),
            control('a picture to press', { kind: 'image', hand: true, top: 300 }),
            control('a picture to look at', { kind: 'image', top: 300 }),
            control('a label', { kind: 'label', top: 300 }),
            control('the panel', { kind: 'textbox', top: 400 }),
            control('an answer', { kind: 'option', top: 450 }),
        ],
    };
    assert.deepEqual(
        focusOrder(window).map((c) => c.name),
        ['upper left', 'upper right', 'a picture to press', 'the panel', 'an answer', 'lower right'],
    );
    assert.deepEqual(focusOrder(null), []);
});

/**
 * A window of parts as the module describes it: its outer controls' regions
 * and rectangles in design pixels.
 * @param {Array<[string, number, number, number, number]>} parts
 */
function windowOf(parts) {
    return {
        name: 'w',
        caption: '',
        description: '',
        width: 600 * 15,
        height: 400 * 15,
        controls: parts.map(([region, left, top, width, height], index) => ({
            name: `c${index}`,
            kind: 'button',
            left: left * 15,
            top: top * 15,
            width: width * 15,
            height: height * 15,
            text: '',
            picture: '',
            tooltip: '',
            description: '',
            font: '',
            enabled: true,
            visible: true,
            value: false,
            border: true,
            hand: false,
            role: '',
            covered: false,
            container: -1,
            region,
        })),
    };
}

test('a phone arranges a window by its parts: stacked upright, side by side sideways, the scene kept whole', () => {
    const wideScene = windowOf([
        ['scene', 8, 9, 400, 272],
        ['panel', 8, 296, 313, 57],
        ['commands', 424, 32, 160, 25],
    ]);
    const tallScene = windowOf([
        ['scene', 10, 16, 100, 200],
        ['panel', 128, 16, 273, 177],
        ['commands', 152, 208, 81, 25],
    ]);
    const cases = [
        {
            what: 'wide scene upright',
            view: wideScene,
            width: 374,
            height: 772,
            areas: '"scene" "panel" "commands"',
            sceneWidth: 374,
        },
        {
            what: 'wide scene sideways',
            view: wideScene,
            width: 772,
            height: 374,
            areas: '"scene commands" "panel commands"',
            sceneHeight: 374 - 132,
        },
        {
            what: 'tall scene upright',
            view: tallScene,
            width: 374,
            height: 772,
            areas: '"scene" "panel" "commands"',
            sceneHeight: 300,
        },
        {
            what: 'tall scene sideways',
            view: tallScene,
            width: 772,
            height: 374,
            areas: '"scene panel" "scene commands"',
            sceneHeight: 300,
        },
    ];
    for (const { what, view, width, height, areas, sceneWidth, sceneHeight } of cases) {
        const plan = arrange(view, width, height);
        assert.equal(plan.areas, areas, what);
        assert.ok(plan.scene, what);
        // Never wider or taller than the screen, and the design's proportions kept.
        assert.ok(plan.scene.width <= width && plan.scene.height <= height, what);
        const box = sceneBox(view);
        assert.ok(box, what);
        assert.ok(Math.abs(plan.scene.width / plan.scene.height - box.width / box.height) < 0.02, what);
        if (sceneWidth) assert.equal(plan.scene.width, sceneWidth, what);
        if (sceneHeight) assert.ok(plan.scene.height <= sceneHeight, what);
        // The panel's text at least 16 px upright, 14 sideways; captions at least 14.
        assert.ok(plan.panelUnit * 12 >= (plan.portrait ? 16 : 14), what);
        assert.ok(plan.commandsUnit * 12 >= 14, what);
    }
    const noScene = arrange(
        windowOf([
            ['panel', 0, 0, 300, 100],
            ['commands', 0, 120, 80, 25],
        ]),
        374,
        772,
    );
    assert.equal(noScene.scene, null);
    assert.equal(noScene.areas, '"panel" "commands"');
});

test('only a window of more than one part on a phone-sized screen is arranged', () => {
    assert.equal(
        hasRegions(
            windowOf([
                ['scene', 0, 0, 10, 10],
                ['panel', 0, 20, 10, 10],
            ]),
        ),
        true,
    );
    assert.equal(
        hasRegions(
            windowOf([
                ['', 0, 0, 10, 10],
                ['', 0, 20, 10, 10],
            ]),
        ),
        false,
    );
    assert.equal(
        hasRegions(
            windowOf([
                ['panel', 0, 0, 10, 10],
                ['panel', 0, 20, 10, 10],
            ]),
        ),
        false,
    );
    for (const [width, height, phone] of [
        [390, 844, true],
        [844, 390, true],
        [360, 640, true],
        [768, 1024, false],
        [1280, 800, false],
    ])
        assert.equal(phoneScreen(Number(width), Number(height)), phone, `${width}x${height}`);
});

test('the browser is asked to keep the storage at the first save, once, and not before', () => {
    let asked = 0;
    const storage = /** @type {StorageManager} */ (
        /** @type {unknown} */ ({
            persist: () => {
                asked++;
                return Promise.resolve(false);
            },
        })
    );
    const lasting = new Lasting(storage);
    for (const [gamesSaved, want] of [
        [0, 0],
        [0, 0],
        [1, 1],
        [1, 1],
        [2, 1],
    ]) {
        lasting.saw(gamesSaved);
        assert.equal(asked, want, `after ${gamesSaved} saves`);
    }
    // A browser without the storage manager, or without persist, is left alone.
    for (const without of [undefined, /** @type {StorageManager} */ (/** @type {unknown} */ ({}))])
        assert.doesNotThrow(() => new Lasting(without).saw(1));
});

test('a D-pad press goes to the nearest control that lies that way', () => {
    // Two rows of two buttons, and a wide panel below them.
    const boxes = {
        upperLeft: { left: 0, top: 0, width: 100, height: 40 },
        upperRight: { left: 200, top: 0, width: 100, height: 40 },
        lowerLeft: { left: 0, top: 100, width: 100, height: 40 },
        lowerRight: { left: 200, top: 100, width: 100, height: 40 },
        panel: { left: 0, top: 300, width: 300, height: 80 },
        // Far below to the right: reached going right only from the lower row,
        // which has nothing level with it that way.
        farBelowRight: { left: 400, top: 600, width: 50, height: 40 },
    };
    /** @type {Array<[keyof typeof boxes, import('../site/js/spatial.js').Direction, string]>} */
    const cases = [
        ['upperLeft', 'right', 'upperRight'],
        ['upperLeft', 'down', 'lowerLeft'],
        ['upperRight', 'down', 'lowerRight'],
        ['lowerRight', 'left', 'lowerLeft'],
        ['lowerRight', 'up', 'upperRight'],
        ['lowerRight', 'right', 'farBelowRight'],
        ['lowerLeft', 'down', 'panel'],
        ['panel', 'up', 'lowerLeft'],
        ['upperLeft', 'up', 'none'],
        ['upperLeft', 'left', 'none'],
    ];
    for (const [from, direction, want] of cases) {
        const names = Object.keys(boxes).filter((name) => name !== from);
        const at = nearestToward(
            boxes[from],
            names.map((name) => boxes[/** @type {keyof typeof boxes} */ (name)]),
            direction,
        );
        assert.equal(at < 0 ? 'none' : names[at], want, `${direction} from ${from}`);
    }
});

test('a control level with the focus comes before a nearer one aside', () => {
    // The answers side by side, 继续 just below them: wider, so nearer by its centre.
    const yes = { left: 336, top: 296, width: 33, height: 25 };
    const no = { left: 376, top: 296, width: 33, height: 25 };
    const next = { left: 336, top: 328, width: 73, height: 25 };
    assert.equal(nearestToward(yes, [no, next], 'right'), 0);
    assert.equal(nearestToward(yes, [no, next], 'down'), 1);
    assert.equal(nearestToward(next, [yes, no], 'up'), 0);
    assert.equal(nearestToward(next, [yes, no], 'down'), -1);
});

test('the stick leans one way only past the dead zone, the axis leant on further winning', () => {
    /** @type {Array<[number, number, string | null]>} */
    const cases = [
        [0, 0, null],
        [0.49, -0.49, null],
        [0.5, 0, 'right'],
        [-1, 0.3, 'left'],
        [0.2, -0.7, 'up'],
        [0.6, 0.9, 'down'],
        [NaN, NaN, null],
    ];
    for (const [x, y, want] of cases) assert.equal(stickDirection(x, y, 0.5), want, `${x}, ${y}`);
});

/** A small table: one press, one move, as the module describes them. */
const padTable = {
    deadZone: 0.5,
    repeatDelayMs: 400,
    repeatPeriodMs: 100,
    buttons: [
        { name: 'a', index: 0, does: 'press', action: 'continue', direction: 'down', repeats: false },
        {
            name: 'dpadDown',
            index: 13,
            does: 'move',
            action: 'nextControl',
            direction: 'down',
            repeats: true,
        },
    ],
};

test('a pad button fires when it goes down; a held move goes on after the delay, once a period', () => {
    /** @param {string[]} names @param {number} [y] */
    const reading = (names, y = 0) => ({ held: new Set(names), x: 0, y });
    const cases = [
        {
            what: 'a press fires once however long it is held',
            steps: [
                [0, reading(['a']), ['a']],
                [1000, reading(['a']), []],
                [1001, reading([]), []],
                [1002, reading(['a']), ['a']],
            ],
        },
        {
            what: 'a held move repeats after the delay, then every period',
            steps: [
                [0, reading(['dpadDown']), ['dpadDown']],
                [399, reading(['dpadDown']), []],
                [400, reading(['dpadDown']), ['dpadDown']],
                [499, reading(['dpadDown']), []],
                [500, reading(['dpadDown']), ['dpadDown']],
            ],
        },
        {
            what: 'a late frame fires once, not a burst',
            steps: [
                [0, reading(['dpadDown']), ['dpadDown']],
                [5000, reading(['dpadDown']), ['dpadDown']],
                [5001, reading(['dpadDown']), []],
            ],
        },
        {
            what: 'the stick is the D-pad, and both together are one press',
            steps: [
                [0, reading([], 0.9), ['dpadDown']],
                [10, reading(['dpadDown'], 0.9), []],
                [20, reading([], 0.2), []],
                [30, reading([], 0.8), ['dpadDown']],
            ],
        },
    ];
    for (const { what, steps } of cases) {
        const repeat = new PadRepeat(/** @type {import('../site/js/pad.js').PadTable} */ (padTable));
        for (const [now, state, want] of steps) {
            const fired = repeat.update(
                /** @type {import('../site/js/pad.js').PadReading} */ (state),
                /** @type {number} */ (now),
            );
            assert.deepEqual(
                fired.map((b) => b.name),
                want,
                `${what}, at ${now} ms`,
            );
        }
    }
});

test('the pads read are those in the standard mapping, their strongest stick counting', () => {
    /** @param {boolean[]} pressed @param {number[]} axes @param {string} [mapping] */
    const pad = (pressed, axes, mapping = 'standard') =>
        /** @type {Gamepad} */ (
            /** @type {unknown} */ ({
                connected: true,
                mapping,
                axes,
                buttons: pressed.map((p) => ({ pressed: p, touched: p, value: p ? 1 : 0 })),
            })
        );
    const down = Array(17).fill(false);
    down[13] = true;
    const a = Array(17).fill(false);
    a[0] = true;
    const table = /** @type {import('../site/js/pad.js').PadTable} */ (padTable);
    const reading = readPads(table, [null, pad(a, [0.1, 0.2]), pad(down, [-0.7, 0.1]), pad(a, [0, 1], '')]);
    assert.deepEqual([...reading.held].sort(), ['a', 'dpadDown']);
    assert.deepEqual([reading.x, reading.y], [-0.7, 0.1], 'the unmapped pad is left alone');
    assert.deepEqual(readPads(table, []), { held: new Set(), x: 0, y: 0 });
});

test("the page's words: the Chinese as written until English is read, the English with the same arguments", () => {
    learnWords({ 'page.t.saved': 'Saved {count} at {time}', 'page.t.close': 'Close' });
    const nothingToSayAgain = { nodeType: 0, childNodes: [] };
    /** @type {Array<[string, string, string, Record<string, string | number>, string, string]>} */
    const cases = [
        ['a plain text', 'page.t.close', '关闭', {}, '关闭', 'Close'],
        [
            'arguments filled in',
            'page.t.saved',
            '{time} 存了 {count} 个',
            { count: 2, time: '08:05' },
            '08:05 存了 2 个',
            'Saved 2 at 08:05',
        ],
        ['no English yet', 'page.t.new', '新的 {x}', { x: 1 }, '新的 1', '新的 1'],
        ['an argument not given stays as written', 'page.t.close', '关闭 {x}', {}, '关闭 {x}', 'Close'],
    ];
    for (const [what, id, chinese, args, inChinese, inEnglish] of cases) {
        showLanguage('zh', /** @type {Node} */ (/** @type {unknown} */ (nothingToSayAgain)), () => true);
        assert.equal(pageLanguage(), 'zh');
        assert.equal(T(id, chinese, args), inChinese, what);
        showLanguage('en', /** @type {Node} */ (/** @type {unknown} */ (nothingToSayAgain)), () => true);
        assert.equal(pageLanguage(), 'en');
        assert.equal(T(id, chinese, args), inEnglish, what);
    }
});
