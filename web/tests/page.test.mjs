// SPDX-License-Identifier: GPL-3.0-or-later
// The page's parts that need no browser: the one queue of calls into the
// game, the media commands as the page plays them, and the page's scripts
// naming no game window or control.

import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { enqueue, idle } from '../site/js/queue.js';
import { Sound } from '../site/js/sound.js';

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

test("the music follows the game's commands and waits for the first click or key", () => {
    FakeAudio.made = [];
    /** @type {any} */ (globalThis).Audio = FakeAudio;
    const sound = new Sound({ music: 50, effects: 100, muted: false });
    sound.command('open media.mid');
    sound.command('Play media.mid');
    const [music] = FakeAudio.made;
    assert.equal(music.src, 'audio/media.opus');
    assert.equal(music.loop, true);
    assert.equal(music.volume, 0.5);
    assert.equal(music.playing, false, 'no sound before the player has pressed anything');
    sound.unlock();
    assert.equal(music.playing, true, 'the music starts with the first press');
    music.currentTime = 42;
    sound.command('close media.mid');
    assert.equal(music.playing, false);
    assert.equal(music.currentTime, 0);
    sound.command('open media.mid');
    sound.command('Play media.mid');
    assert.equal(music.playing, true);
    assert.equal(FakeAudio.made.length, 1, 'reopening plays the same music');
    sound.setLevels({ music: 50, effects: 100, muted: true });
    assert.equal(music.volume, 0);
});

test("the effects play after the first press; the disc's videos do nothing", () => {
    FakeAudio.made = [];
    /** @type {any} */ (globalThis).Audio = FakeAudio;
    const sound = new Sound({ music: 100, effects: 30, muted: false });
    sound.command('Play dao.wav');
    assert.equal(FakeAudio.made.length, 0);
    sound.unlock();
    sound.command('open dao.wav');
    sound.command('Play dao.wav');
    sound.command('open g:\\program\\avi\\xtsele.avi alias Animation parent 4242 style 1073741824');
    sound.command('play Animation wait');
    sound.command('close Animation');
    assert.deepEqual(
        FakeAudio.made.map((a) => [a.src, a.volume, a.playing]),
        [['audio/dao.wav', 0.3, true]],
    );
});
