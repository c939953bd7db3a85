// SPDX-License-Identifier: GPL-3.0-or-later
// Game pads, read through the browser's Gamepad API once a frame. Which
// button does what comes from the game's module, the same table the desktop
// reads; the page only finds the buttons in the standard mapping, holds a
// move on while its button stays down, and carries the commands out on the
// window or box in front.

import { boxOpen } from './boxes.js';
import { nearestToward } from './spatial.js';

/** @typedef {import('./spatial.js').Direction} Direction */
/**
 * @typedef {{
 *   name: string, index: number, does: 'perform' | 'press' | 'dismiss' | 'move',
 *   action: string, direction: Direction, repeats: boolean
 * }} PadButton
 * @typedef {{ deadZone: number, repeatDelayMs: number, repeatPeriodMs: number, buttons: PadButton[] }} PadTable
 * @typedef {{ held: Set<string>, x: number, y: number }} PadReading
 * @typedef {{
 *   perform: (action: string) => void,
 *   press: () => void,
 *   dismiss: () => void,
 *   move: (direction: Direction) => void
 * }} PadPlayer what the page does for a command in a game window
 */

/**
 * The way the stick at (x, y) leans, y growing downwards; none inside the
 * dead zone. The axis leant on further wins.
 * @param {number} x @param {number} y @param {number} deadZone
 * @returns {Direction | null}
 */
export function stickDirection(x, y, deadZone) {
    if (!(Math.abs(x) >= deadZone || Math.abs(y) >= deadZone)) return null;
    if (Math.abs(x) > Math.abs(y)) return x < 0 ? 'left' : 'right';
    return y < 0 ? 'up' : 'down';
}

/** One command when a button goes down, and more while a move stays down. */
export class PadRepeat {
    /** @param {PadTable} table */
    constructor(table) {
        this.table = table;
        /** When each button held goes on next. @type {Map<string, number>} */
        this.next = new Map();
    }

    /**
     * The buttons that fire at `now` (ms, never going back); the stick counts as the D-pad.
     * @param {PadReading} reading
     * @param {number} now
     * @returns {PadButton[]}
     */
    update(reading, now) {
        const held = new Set(reading.held);
        const leaning = stickDirection(reading.x, reading.y, this.table.deadZone);
        const moving = this.table.buttons.find((b) => b.does === 'move' && b.direction === leaning);
        if (moving) held.add(moving.name);
        /** @type {PadButton[]} */
        const fired = [];
        for (const button of this.table.buttons) {
            const next = this.next.get(button.name);
            if (!held.has(button.name)) {
                this.next.delete(button.name);
            } else if (next === undefined) {
                this.next.set(button.name, now + this.table.repeatDelayMs);
                fired.push(button);
            } else if (button.repeats && now >= next) {
                // A late frame fires once, never a burst for the time it missed.
                this.next.set(button.name, now + this.table.repeatPeriodMs);
                fired.push(button);
            }
        }
        return fired;
    }
}

/**
 * The buttons held and the stick on every pad in the standard mapping; a
 * pad the browser cannot map is left alone, its buttons being anyone's guess.
 * @param {PadTable} table
 * @param {ReadonlyArray<Gamepad | null>} pads
 * @returns {PadReading}
 */
export function readPads(table, pads) {
    /** @type {PadReading} */
    const reading = { held: new Set(), x: 0, y: 0 };
    for (const pad of pads) {
        if (!pad || !pad.connected || pad.mapping !== 'standard') continue;
        for (const button of table.buttons)
            if (pad.buttons[button.index]?.pressed) reading.held.add(button.name);
        const [x = 0, y = 0] = pad.axes;
        if (Math.hypot(x, y) > Math.hypot(reading.x, reading.y)) Object.assign(reading, { x, y });
    }
    return reading;
}

const focusable =
    'button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), ' +
    'textarea:not([disabled]), a[href], [tabindex="0"]';

/** The box in front, if one is open. */
function boxInFront() {
    const veils = document.querySelectorAll('.veil');
    return veils.length ? veils[veils.length - 1] : null;
}

/** @param {Element} box */
function focusablesIn(box) {
    const shown = [...box.querySelectorAll(focusable)].filter(
        (e) => e instanceof HTMLElement && e.getClientRects().length > 0,
    );
    // A body that scrolls is reached only when nothing in it can be.
    return shown.filter((e) => !shown.some((inner) => inner !== e && e.contains(inner)));
}

/**
 * A command in a box of the page's: the focus moves among what it holds, a
 * slider slides, A presses what has the focus (in a text field, the box's
 * first button: OK), B presses its last button (Cancel, Close).
 * @param {Element} box @param {PadButton} button
 */
function inBox(box, button) {
    const active = document.activeElement;
    const focused = active instanceof HTMLElement && box.contains(active) ? active : null;
    const buttons = [...box.querySelectorAll('.buttons button')];
    if (button.does === 'dismiss') {
        const last = buttons[buttons.length - 1];
        if (last instanceof HTMLElement) last.click();
    } else if (button.does === 'press') {
        if (focused instanceof HTMLInputElement && focused.type === 'text') {
            const first = buttons[0];
            if (first instanceof HTMLElement) first.click();
        } else if (focused && focused !== box) {
            focused.click();
        }
    } else if (button.does === 'move') {
        if (
            focused instanceof HTMLInputElement &&
            focused.type === 'range' &&
            (button.direction === 'left' || button.direction === 'right')
        ) {
            if (button.direction === 'left') focused.stepDown();
            else focused.stepUp();
            focused.dispatchEvent(new Event('input', { bubbles: true }));
            focused.dispatchEvent(new Event('change', { bubbles: true }));
            return;
        }
        const candidates = focusablesIn(box).filter((e) => e !== focused);
        const from = focused?.getBoundingClientRect();
        const at = from
            ? nearestToward(
                  from,
                  candidates.map((e) => e.getBoundingClientRect()),
                  button.direction,
              )
            : 0;
        const next = candidates[at];
        if (next instanceof HTMLElement) next.focus();
    }
}

/**
 * Reads the pads once a frame while one is connected and carries out what
 * their buttons say. With none connected the page does no work for them: a
 * pad's first press announces it, and the reading starts again.
 * @param {PadTable} table
 * @param {PadPlayer} player
 */
export function watchPads(table, player) {
    const repeat = new PadRepeat(table);
    let reading = false;
    const frame = (/** @type {number} */ now) => {
        const pads = navigator.getGamepads ? navigator.getGamepads() : [];
        for (const button of repeat.update(readPads(table, pads), now)) {
            const box = boxOpen() ? boxInFront() : null;
            if (box) inBox(box, button);
            else if (button.does === 'perform') player.perform(button.action);
            else if (button.does === 'press') player.press();
            else if (button.does === 'dismiss') player.dismiss();
            else player.move(button.direction);
        }
        reading = [...pads].some((pad) => pad?.connected);
        if (reading) requestAnimationFrame(frame);
    };
    const start = () => {
        if (reading) return;
        reading = true;
        requestAnimationFrame(frame);
    };
    addEventListener('gamepadconnected', start);
    start();
}
