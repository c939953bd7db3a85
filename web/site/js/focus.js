// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's way through the window on top, as on the desktop: Tab and
// Shift+Tab go round the controls that can be pressed and the texts that can
// be read, top to bottom and left to right, passing by whatever is hidden,
// disabled or out of sight under another control. The focus is the page's
// real focus, so a screen reader follows it.

import { nearestToward } from './spatial.js';

/** @typedef {import('./game.js').ControlView} ControlView */
/** @typedef {import('./view.js').View} View */

/** @param {ControlView} c */
export function pressable(c) {
    return (
        c.kind === 'button' ||
        c.kind === 'option' ||
        ((c.kind === 'image' || c.kind === 'picturebox') && c.hand)
    );
}

/**
 * The controls Tab reaches in a window, in order.
 * @param {import('./game.js').WindowView | null} window
 * @returns {ControlView[]}
 */
export function focusOrder(window) {
    if (!window) return [];
    return window.controls
        .filter((c) => c.visible && c.enabled && !c.covered && (pressable(c) || c.kind === 'textbox'))
        .sort((a, b) => a.top - b.top || a.left - b.left);
}

export class Focus {
    /**
     * @param {View} view
     * @param {(c: ControlView) => void} [reached] told when Tab lands on a control
     */
    constructor(view, reached = () => {}) {
        this.view = view;
        this.reached = reached;
    }

    /** The focused control of the window on top, if the focus is on one. */
    current() {
        const top = this.view.top();
        if (!top) return null;
        const active = document.activeElement;
        return focusOrder(top).find((c) => this.view.element(top.name, c.name) === active) ?? null;
    }

    /** Moves to the next control (or the one before), round the window. @param {boolean} forward */
    move(forward) {
        const top = this.view.top();
        const order = focusOrder(top);
        if (!top || !order.length) return;
        const now = this.current();
        const at = now ? order.indexOf(now) : -1;
        const next =
            at < 0
                ? forward
                    ? 0
                    : order.length - 1
                : (at + (forward ? 1 : order.length - 1)) % order.length;
        this.focusOn(top, order[next]);
    }

    /**
     * Moves to the nearest control that way on the screen, as a D-pad does;
     * with none focused, to the first. Nothing that way: the focus stays.
     * @param {import('./spatial.js').Direction} direction
     */
    moveToward(direction) {
        const top = this.view.top();
        const now = this.current();
        if (!top || !now) {
            this.move(true);
            return;
        }
        const others = focusOrder(top).filter((c) => c !== now);
        const box = (/** @type {ControlView} */ c) =>
            this.view.element(top.name, c.name)?.getBoundingClientRect() ?? new DOMRect(NaN, NaN);
        const at = nearestToward(box(now), others.map(box), direction);
        if (at >= 0) this.focusOn(top, others[at]);
    }

    /** @param {import('./game.js').WindowView} top @param {ControlView} chosen */
    focusOn(top, chosen) {
        const element = this.view.element(top.name, chosen.name);
        if (!element) return;
        element.focus({ preventScroll: true });
        element.classList.add('focus');
        element.addEventListener('blur', () => element.classList.remove('focus'), { once: true });
        this.reached(chosen);
    }

    /** A click, or Escape: no control keeps the focus, so Space goes on with the story. */
    clear() {
        const active = document.activeElement;
        if (active instanceof HTMLElement && this.view.stage.contains(active)) active.blur();
    }
}
