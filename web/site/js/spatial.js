// SPDX-License-Identifier: GPL-3.0-or-later
// Which control a D-pad press goes to: the nearest one that lies that way,
// as a player expects, where the boxes are the controls as the screen
// shows them now (a phone's layout moves them about). The desktop has the
// same rule (play/spatial_focus.cpp).

/** @typedef {'up' | 'down' | 'left' | 'right'} Direction */
/** @typedef {{ left: number, top: number, width: number, height: number }} Box */

/**
 * The gap between two boxes across `direction`; none when they overlap.
 * @param {Box} from @param {Box} to @param {Direction} direction
 */
function gapAside(from, to, direction) {
    const vertical = direction === 'up' || direction === 'down';
    /** Where a box starts and ends across the way. @param {Box} b @returns {[number, number]} */
    const across = (b) => (vertical ? [b.left, b.left + b.width] : [b.top, b.top + b.height]);
    const [fromStart, fromEnd] = across(from);
    const [toStart, toEnd] = across(to);
    return Math.max(0, toStart - fromEnd, fromStart - toEnd);
}

/**
 * How far `to` lies from `from` going `direction`: the distance between
 * their centres along the way, plus twice the gap aside; null when it does
 * not lie that way at all.
 * @param {Box} from @param {Box} to @param {Direction} direction
 */
export function distanceToward(from, to, direction) {
    const vertical = direction === 'up' || direction === 'down';
    const sign = direction === 'down' || direction === 'right' ? 1 : -1;
    const centre = (/** @type {Box} */ b) => (vertical ? b.top + b.height / 2 : b.left + b.width / 2);
    const along = (centre(to) - centre(from)) * sign;
    if (!(along > 0)) return null;
    return along + 2 * gapAside(from, to, direction);
}

/**
 * The index of the box nearest `from` going `direction`, those level with
 * it (no gap aside) first: 否 right of 是 before the wide 继续 just below
 * them. -1 when none lies that way.
 * @param {Box} from @param {Box[]} boxes @param {Direction} direction
 */
export function nearestToward(from, boxes, direction) {
    let best = -1;
    let bestLevel = false;
    let bestDistance = Infinity;
    boxes.forEach((box, index) => {
        const distance = distanceToward(from, box, direction);
        if (distance === null) return;
        const level = gapAside(from, box, direction) === 0;
        if (best < 0 || (level && !bestLevel) || (level === bestLevel && distance < bestDistance)) {
            best = index;
            bestLevel = level;
            bestDistance = distance;
        }
    });
    return best;
}
