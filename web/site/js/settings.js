// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices, kept in the browser's local storage. None of them
// changes the game: they are about how it sounds, reads and moves on.

const key = 'kite3.settings';

/**
 * @typedef {{
 *   music: number, effects: number, muted: boolean, autoPace: number, readAloud: boolean,
 *   script: import('./script.js').ScriptChoice
 * }} Settings
 */

/** @type {Settings} */
export const defaults = {
    music: 100,
    effects: 100,
    muted: false,
    autoPace: 2000,
    readAloud: false,
    script: 'follow-system',
};

const scripts = ['simplified', 'traditional', 'follow-system'];

/** @returns {Settings} */
export function loadSettings() {
    try {
        const kept = JSON.parse(localStorage.getItem(key) ?? '{}');
        return sanitise(kept);
    } catch {
        return { ...defaults };
    }
}

/** @param {Settings} settings */
export function saveSettings(settings) {
    try {
        localStorage.setItem(key, JSON.stringify(settings));
    } catch {
        // Storage refused: the choices last until the page closes.
    }
}

/**
 * A stored value that is missing or out of range means the default.
 * @param {any} kept
 * @returns {Settings}
 */
export function sanitise(kept) {
    const percent = (/** @type {unknown} */ v, /** @type {number} */ d) =>
        typeof v === 'number' && v >= 0 && v <= 100 ? Math.round(v) : d;
    const pace = kept?.autoPace;
    return {
        music: percent(kept?.music, defaults.music),
        effects: percent(kept?.effects, defaults.effects),
        muted: typeof kept?.muted === 'boolean' ? kept.muted : defaults.muted,
        autoPace: typeof pace === 'number' && pace >= 500 && pace <= 10000 ? pace : defaults.autoPace,
        readAloud: typeof kept?.readAloud === 'boolean' ? kept.readAloud : defaults.readAloud,
        script: scripts.includes(kept?.script) ? kept.script : defaults.script,
    };
}
