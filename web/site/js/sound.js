// SPDX-License-Identifier: GPL-3.0-or-later
// Plays what the game's media commands come to. The module runs the same
// rules for the commands as the desktop game and hands over plain actions;
// the page only makes the sound: the music, rendered from the MIDI file when
// the site was built, and the three sound effects. The disc's videos are not
// for browsers: their commands fail in the module, as they do on a computer
// without the disc.

/** @typedef {{ music: number, effects: number, muted: boolean }} Levels */
/**
 * @typedef {{ action: 'load' | 'play', id: number, file: string, sound: 'music' | 'effect', from?: number, loop?: boolean }
 *   | { action: 'stop' | 'unload', id: number }
 *   | { action: 'failed', message: string, reported: boolean }} MediaAction
 */

/** The files the page can play, by the name the game gives them, with where the site keeps them. */
export const playable = {
    'media.mid': 'audio/media.opus',
    'ao.wav': 'audio/ao.wav',
    'ao1.wav': 'audio/ao1.wav',
    'dao.wav': 'audio/dao.wav',
};

/** @typedef {{ audio: HTMLAudioElement, sound: 'music' | 'effect', wanted: boolean }} Device */

export class Sound {
    /** @param {Levels} levels */
    constructor(levels) {
        this.levels = levels;
        /** @type {Map<number, Device>} the open devices by the module's id */
        this.devices = new Map();
        // Browsers let a page sound only after the player's first click or
        // key; music the game plays before that starts then.
        this.unlocked = false;
        /** @type {string[]} the failed commands, for a developer's console */
        this.failures = [];
    }

    /** @param {MediaAction} action */
    act(action) {
        switch (action.action) {
            case 'load':
                this.load(action.id, action.file, action.sound);
                break;
            case 'play': {
                const device = this.load(action.id, action.file, action.sound);
                if (!device) break;
                device.audio.loop = Boolean(action.loop);
                device.audio.currentTime = (action.from ?? 0) / 1000;
                // An effect the player could not hear yet is not kept for later.
                device.wanted = device.sound === 'music';
                if (this.unlocked) device.audio.play().catch(() => {});
                break;
            }
            case 'stop':
            case 'unload': {
                const device = this.devices.get(action.id);
                if (!device) break;
                device.wanted = false;
                device.audio.pause();
                if (action.action === 'unload') {
                    device.audio.currentTime = 0;
                    this.devices.delete(action.id);
                }
                break;
            }
            case 'failed':
                this.failures.push(action.message);
                console.info(action.message);
                break;
        }
    }

    /**
     * The device's audio, made the first time the module names it.
     * @param {number} id @param {string} file @param {'music' | 'effect'} sound
     */
    load(id, file, sound) {
        const existing = this.devices.get(id);
        if (existing) return existing;
        const url = /** @type {Record<string, string>} */ (playable)[file.toLowerCase()];
        if (!url) return null;
        const audio = new Audio(url);
        audio.preload = 'auto';
        const device = { audio, sound, wanted: false };
        this.devices.set(id, device);
        this.apply(device);
        return device;
    }

    /** Browsers let a page sound only after the player's first click or key. */
    unlock() {
        if (this.unlocked) return;
        this.unlocked = true;
        for (const device of this.devices.values()) if (device.wanted) device.audio.play().catch(() => {});
    }

    /** @param {Levels} levels */
    setLevels(levels) {
        this.levels = levels;
        for (const device of this.devices.values()) this.apply(device);
    }

    /** @param {Device} device */
    apply(device) {
        const level = device.sound === 'music' ? this.levels.music : this.levels.effects;
        device.audio.volume = this.levels.muted ? 0 : level / 100;
    }
}
