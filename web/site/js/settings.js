// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's rows, drawn from the settings as the game's module
// describes them: the keys, captions, ranges and values are all its own.

/** @typedef {import('./game.js').SettingView} SettingView */

/**
 * One row a setting: a slider for a number, a box for yes or no, a list for a choice.
 * @param {HTMLElement} body
 * @param {SettingView[]} model
 * @param {(key: string, value: string) => void} change the value as the settings file writes it
 */
export function fillSettings(body, model, change) {
    for (const setting of model) {
        /** @type {HTMLInputElement | HTMLSelectElement} */
        let input;
        if (setting.kind === 'choice') {
            const select = document.createElement('select');
            for (const [value, caption] of setting.choices ?? []) {
                const option = document.createElement('option');
                option.value = value;
                option.textContent = caption;
                select.append(option);
            }
            select.value = String(setting.value);
            select.addEventListener('change', () => change(setting.key, select.value));
            input = select;
        } else {
            const box = document.createElement('input');
            if (setting.kind === 'range') {
                box.type = 'range';
                box.min = String(setting.low);
                box.max = String(setting.high);
                box.step = String(setting.step);
                box.value = String(setting.value);
                box.addEventListener('input', () => change(setting.key, box.value));
            } else {
                box.type = 'checkbox';
                box.checked = Boolean(setting.value);
                box.addEventListener('change', () => change(setting.key, String(box.checked)));
            }
            input = box;
        }
        input.name = setting.key;
        const label = document.createElement('label');
        label.append(setting.caption, input);
        body.append(label);
    }
}
