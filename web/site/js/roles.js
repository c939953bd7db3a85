// SPDX-License-Identifier: GPL-3.0-or-later
// Which controls the page treats specially: the story's continue button and
// the message panel. The screen names them by role; whether a question waits
// the story tells as a moment.

/** @typedef {import('./game.js').WindowView} WindowView */
/** @typedef {import('./game.js').ControlView} ControlView */

/**
 * @param {WindowView} window
 * @param {string} role
 * @returns {ControlView[]}
 */
function withRole(window, role) {
    return window.controls.filter((c) => c.role === role);
}

/** @param {WindowView | null} window */
export function continueButton(window) {
    return window ? (withRole(window, 'continue')[0] ?? null) : null;
}

/** @param {WindowView | null} window */
export function messagePanel(window) {
    return window ? (withRole(window, 'messages')[0] ?? null) : null;
}
