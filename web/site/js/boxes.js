// SPDX-License-Identifier: GPL-3.0-or-later
// Modal boxes on the page: the name box, the game's message boxes and the
// page's own panels. While one is open the game waits, as on the desktop.

import { T } from './words.js';

let boxes = 0;

/**
 * A veiled box with a title; resolves when `close` is called.
 * @param {string} title
 * @param {(body: HTMLElement, buttons: HTMLElement, close: () => void) => void} fill
 * @returns {Promise<void>}
 */
export function openBox(title, fill) {
    return new Promise((resolve) => {
        const veil = document.createElement('div');
        veil.className = 'veil';
        const box = document.createElement('div');
        box.className = 'box';
        box.setAttribute('role', 'dialog');
        box.setAttribute('aria-modal', 'true');
        const heading = document.createElement('h2');
        heading.textContent = title;
        // A screen reader names the box by its title.
        heading.id = `box-title-${++boxes}`;
        box.setAttribute('aria-labelledby', heading.id);
        const body = document.createElement('div');
        body.className = 'body';
        // A long body scrolls: the keyboard can reach it to scroll it.
        body.tabIndex = 0;
        const buttons = document.createElement('div');
        buttons.className = 'buttons';
        box.append(heading, body, buttons);
        veil.append(box);
        document.body.append(veil);
        const close = () => {
            veil.remove();
            resolve();
        };
        fill(body, buttons, close);
    });
}

/** Whether a box is open: keys then belong to it. */
export function boxOpen() {
    return document.querySelector('.veil') !== null;
}

/**
 * @param {HTMLElement} parent
 * @param {string} caption
 * @param {() => void} action
 */
export function addButton(parent, caption, action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = caption;
    button.addEventListener('click', action);
    parent.append(button);
    return button;
}

/**
 * The name box: OK gives the typed text, Cancel the empty text.
 * @param {string} title
 * @param {string} prompt
 * @param {string} defaultText
 * @returns {Promise<string>}
 */
export async function askText(title, prompt, defaultText) {
    let answer = '';
    await openBox(title, (body, buttons, close) => {
        body.textContent = prompt;
        const field = document.createElement('input');
        field.type = 'text';
        field.value = defaultText;
        field.setAttribute('aria-label', prompt);
        body.append(field);
        const ok = () => {
            answer = field.value;
            close();
        };
        field.addEventListener('keydown', (event) => {
            event.stopPropagation();
            if (event.key === 'Enter' && !event.isComposing) ok();
            if (event.key === 'Escape') close();
        });
        addButton(buttons, T('page.ok', '确定'), ok);
        addButton(buttons, T('page.cancel', '取消'), close);
        field.focus();
    });
    return answer;
}

/**
 * A message with an OK button.
 * @param {string} title
 * @param {string} text
 */
export function tell(title, text) {
    return openBox(title, (body, buttons, close) => {
        body.textContent = text;
        const ok = addButton(buttons, T('page.ok', '确定'), close);
        ok.addEventListener('keydown', (event) => event.stopPropagation());
        ok.focus();
    });
}
