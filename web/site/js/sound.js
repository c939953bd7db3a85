// SPDX-License-Identifier: GPL-3.0-or-later
// The game's media commands as a browser can play them: the music, rendered
// from the MIDI file when the site was built, and the three sound effects.
// The disc's videos are not for browsers: their commands do nothing, as
// they do on a computer without the disc.

/** @typedef {{ music: number, effects: number, muted: boolean }} Levels */

const music = { 'media.mid': 'audio/media.opus' };
const effects = { 'ao.wav': 'audio/ao.wav', 'ao1.wav': 'audio/ao1.wav', 'dao.wav': 'audio/dao.wav' };

export class Sound {
    /** @param {Levels} levels */
    constructor(levels) {
        this.levels = levels;
        /** @type {HTMLAudioElement | null} */
        this.music = null;
        // Whether the game has the music playing; the browser may still be
        // waiting for the player's first click or key before it lets it sound.
        this.musicWanted = false;
        this.unlocked = false;
        /** @type {Map<string, HTMLAudioElement>} */
        this.effects = new Map();
    }

    /** @param {string} command */
    command(command) {
        const words = command.trim().split(/\s+/);
        const verb = (words[0] ?? '').toLowerCase();
        const device = (words[1] ?? '').toLowerCase();
        if (device in music) this.musicCommand(verb, /** @type {keyof music} */ (device));
        else if (device in effects && verb === 'play') this.playEffect(/** @type {keyof effects} */ (device));
    }

    /** @param {string} verb @param {keyof music} device */
    musicCommand(verb, device) {
        if (verb === 'open' && !this.music) {
            this.music = new Audio(music[device]);
            this.music.loop = true;
            this.music.preload = 'auto';
            this.apply();
        } else if (verb === 'play') {
            this.musicWanted = true;
            if (this.music && this.unlocked) this.music.play().catch(() => {});
        } else if (verb === 'close' || verb === 'stop') {
            this.musicWanted = false;
            if (this.music) {
                this.music.pause();
                if (verb === 'close') this.music.currentTime = 0;
            }
        }
    }

    /** @param {keyof effects} device */
    playEffect(device) {
        if (!this.unlocked) return;
        let audio = this.effects.get(device);
        if (!audio) {
            audio = new Audio(effects[device]);
            this.effects.set(device, audio);
        }
        audio.volume = this.levels.muted ? 0 : this.levels.effects / 100;
        audio.currentTime = 0;
        audio.play().catch(() => {});
    }

    /** Browsers let a page sound only after the player's first click or key. */
    unlock() {
        if (this.unlocked) return;
        this.unlocked = true;
        if (this.music && this.musicWanted) this.music.play().catch(() => {});
    }

    /** @param {Levels} levels */
    setLevels(levels) {
        this.levels = levels;
        this.apply();
    }

    apply() {
        if (this.music) this.music.volume = this.levels.muted ? 0 : this.levels.music / 100;
    }
}
