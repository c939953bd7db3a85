// SPDX-License-Identifier: GPL-3.0-or-later
// The page's parts that need no browser: the one queue of calls into the
// game, the stored settings, and the media commands as the page plays them.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { enqueue, idle } from '../site/js/queue.js';
import { defaults, sanitise } from '../site/js/settings.js';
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

test('stored settings out of range or of the wrong kind fall back to the defaults', () => {
    const cases = [
        { kept: null, want: defaults },
        { kept: {}, want: defaults },
        {
            kept: { music: 40, effects: 0, muted: true, autoPace: 1000, readAloud: true },
            want: { music: 40, effects: 0, muted: true, autoPace: 1000, readAloud: true },
        },
        { kept: { music: 101, effects: -1, muted: 'yes', autoPace: 50, readAloud: 1 }, want: defaults },
        { kept: { music: '50', autoPace: 20000 }, want: defaults },
        { kept: { music: 33.6 }, want: { ...defaults, music: 34 } },
    ];
    for (const { kept, want } of cases) assert.deepEqual(sanitise(kept), want, JSON.stringify(kept));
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
