// SPDX-License-Identifier: GPL-3.0-or-later
// How a window is arranged on a phone. The game names the parts of its
// windows (the scene, the panel read with its answers, the commands); on a
// small screen the page stacks them, or puts them side by side when the
// phone is held sideways, so that text is large and every button takes a
// finger. A window of one part, and every window on a larger screen, keeps
// the design arrangement scaled to fit.

/** @typedef {import('./game.js').WindowView} WindowView */
/** @typedef {{ left: number, top: number, width: number, height: number }} Box */
/**
 * @typedef {{
 *   portrait: boolean, areas: string, columns: string, rows: string,
 *   scene: { width: number, height: number, unit: number } | null,
 *   panelUnit: number, commandsUnit: number
 * }} Arrangement
 */

const twipsPerPixel = 15;
// The short side of a phone, held either way; a tablet's is longer.
const phoneShortSide = 600;
// A design pixel on the scene never grows beyond this: a small picture with
// a few lines on it (the author's card) would otherwise fill the screen.
const largestSceneUnit = 1.5;
// A picture on the scene with things to press on it (the phone book on the
// room) is looked at closely while it shows: its entries, a finger's width
// apart at twice their design size, lie closer than that at the room's.
const largestCloseUpUnit = 2;
// The design font is 12 design pixels: these units make the panel's text 17
// and 15 CSS px and the commands' captions 16 and 15.
const designFont = 12;
const panelFont = { portrait: 17, landscape: 15 };
const commandsFont = { portrait: 16, landscape: 15 };
// What the panel needs below a wide scene held sideways: three lines and a row of buttons.
const panelBelowScene = 132;
// The commands' column when the phone is held sideways.
const commandsColumn = 0.5;

/** Whether a screen of this size is a phone's. @param {number} width @param {number} height */
export function phoneScreen(width, height) {
    return Math.min(width, height) < phoneShortSide;
}

/** Whether the window names more than one part, so that it can be arranged. @param {WindowView} view */
export function hasRegions(view) {
    return new Set(view.controls.map((c) => c.region).filter(Boolean)).size > 1;
}

/**
 * The box of the scene that shows, in twips; null when the window has no
 * scene.
 * @param {WindowView} view
 * @returns {Box | null}
 */
export function sceneBox(view) {
    return sceneFrame(view)?.box ?? null;
}

/**
 * What the scene shows and how far it may grow: a picture with things to
 * press on it, or else everything on the scene inside the window (a strip
 * that runs past the window's edge, as the credits' landscape does, shows
 * only inside it).
 * @param {WindowView} view
 * @returns {{ box: Box, largest: number } | null}
 */
function sceneFrame(view) {
    const near = closeUp(view);
    if (near) return { box: near, largest: largestCloseUpUnit };
    const outer = view.controls.filter((c) => c.region === 'scene' && c.container < 0);
    if (!outer.length) return null;
    const left = Math.max(0, Math.min(...outer.map((c) => c.left)));
    const top = Math.max(0, Math.min(...outer.map((c) => c.top)));
    const right = Math.min(view.width, Math.max(...outer.map((c) => c.left + c.width)));
    const bottom = Math.min(view.height, Math.max(...outer.map((c) => c.top + c.height)));
    if (right <= left || bottom <= top) return null;
    return { box: { left, top, width: right - left, height: bottom - top }, largest: largestSceneUnit };
}

/**
 * The box of a shown picture inside the scene's own picture that holds
 * something to press; null when there is none.
 * @param {WindowView} view
 * @returns {Box | null}
 */
function closeUp(view) {
    for (const c of view.controls) {
        const holder = c.container >= 0 ? view.controls[c.container] : null;
        const pressable = c.region === 'scene' && c.hand && c.enabled && c.visible && !c.covered;
        if (pressable && holder && holder.kind === 'picturebox' && holder.container >= 0 && holder.visible)
            return { left: holder.left, top: holder.top, width: holder.width, height: holder.height };
    }
    return null;
}

/**
 * Where the parts go on a phone's screen of `width` by `height` CSS px: the
 * grid's areas, columns and rows for the window, the scene's size and the
 * size of a design pixel in each part.
 * @param {WindowView} view
 * @param {number} width
 * @param {number} height
 * @returns {Arrangement}
 */
export function arrange(view, width, height) {
    const portrait = height >= width;
    const frame = sceneFrame(view);
    const orientation = portrait ? 'portrait' : 'landscape';
    const panelUnit = panelFont[orientation] / designFont;
    const commandsUnit = commandsFont[orientation] / designFont;
    if (!frame) {
        return portrait
            ? {
                  portrait,
                  areas: '"panel" "commands"',
                  columns: '100%',
                  rows: 'minmax(auto, 1fr) auto',
                  scene: null,
                  panelUnit,
                  commandsUnit,
              }
            : {
                  portrait,
                  areas: '"panel commands"',
                  columns: '1fr 1fr',
                  rows: '100%',
                  scene: null,
                  panelUnit,
                  commandsUnit,
              };
    }
    const box = frame.box;
    const designWidth = box.width / twipsPerPixel;
    const designHeight = box.height / twipsPerPixel;
    const wide = designWidth >= designHeight;
    /** @param {number} most @param {number} tallest */
    const fit = (most, tallest) => {
        const unit = Math.min(most / designWidth, tallest / designHeight, frame.largest);
        return { width: Math.floor(designWidth * unit), height: Math.floor(designHeight * unit), unit };
    };
    if (portrait) {
        // The scene at full width on top, the panel under it taking what is left.
        const scene = fit(width, height * 0.45);
        return {
            portrait,
            areas: '"scene" "panel" "commands"',
            columns: '100%',
            rows: `${scene.height}px minmax(auto, 1fr) auto`,
            scene,
            panelUnit,
            commandsUnit,
        };
    }
    if (wide && !view.controls.some((c) => c.region === 'commands')) {
        // Sideways, a wide scene without commands (the credits) over its panel, across the width.
        const scene = fit(width, height - panelBelowScene);
        return {
            portrait,
            areas: '"scene" "panel"',
            columns: '100%',
            rows: `${scene.height}px minmax(auto, 1fr)`,
            scene,
            panelUnit,
            commandsUnit,
        };
    }
    const side = width * (1 - commandsColumn);
    if (wide) {
        // Sideways, a wide scene over the panel on the left, the commands on the right.
        const scene = fit(side, height - panelBelowScene);
        return {
            portrait,
            areas: '"scene commands" "panel commands"',
            columns: `${scene.width}px minmax(0, 1fr)`,
            rows: `${scene.height}px minmax(auto, 1fr)`,
            scene,
            panelUnit,
            commandsUnit,
        };
    }
    // A tall scene fills the height on the left; the panel and the commands share the right.
    const scene = fit(side, height);
    return {
        portrait,
        areas: '"scene panel" "scene commands"',
        columns: `${scene.width}px minmax(0, 1fr)`,
        rows: 'minmax(auto, 1fr) auto',
        scene,
        panelUnit,
        commandsUnit,
    };
}
