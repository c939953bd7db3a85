// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's rows, drawn from the settings as the game's module
// describes them: the keys, captions, ranges and values are all its own.

/** @typedef {import('./game.js').SettingView} SettingView */

/**
 * One row a setting: a slider for a number, a box for a choice.
 * @param {HTMLElement} body
 * @param {SettingView[]} model
 * @param {(key: string, value: string) => void} change the value as the settings file writes it
 */
export function fillSettings(body, model, change) {
    for (const setting of model) {
        const input = document.createElement('input');
        input.name = setting.key;
        if (setting.kind === 'range') {
            input.type = 'range';
            input.min = String(setting.low);
            input.max = String(setting.high);
            input.step = String(setting.step);
            input.value = String(setting.value);
            input.addEventListener('input', () => change(setting.key, input.value));
        } else {
            input.type = 'checkbox';
            input.checked = Boolean(setting.value);
            input.addEventListener('change', () => change(setting.key, String(input.checked)));
        }
        const label = document.createElement('label');
        label.append(setting.caption, input);
        body.append(label);
    }
}
