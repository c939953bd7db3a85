// SPDX-License-Identifier: GPL-3.0-or-later
// The endings album as a gallery on the page: each girl's portrait and her
// cells, one per confession outcome and per ending, with the picture of that
// moment; a reached cell in colour with the day first reached, a locked one
// as a silhouette of the same picture. The gallery comes from the module as
// JSON; the page draws it and knows no game.

/**
 * @typedef {{
 *   kind: string, index: number, title: string, backdrop: string, picture: string,
 *   reached: boolean, day: string, note: string, name: string
 * }} AlbumCell
 * @typedef {{
 *   index: number, name: string, portrait: string, count: string, reached: number, total: number,
 *   cells: AlbumCell[]
 * }} AlbumGirl
 * @typedef {{ count: string, reached: number, total: number, girls: AlbumGirl[] }} AlbumGallery
 */

import { T } from './words.js';

const title = () => T('page.album.title', '结局回顾');
/** The rows of a girl's cells, by the cells' kind. */
const rows = () => [
    { kind: 'outcome', caption: T('page.album.outcomes', '表白') },
    { kind: 'ending', caption: T('page.album.endings', '结局') },
];

/** @param {string} name a picture's name, as the gallery gives it */
function pictureUrl(name) {
    return `pictures/${name}.svg`;
}

/**
 * @param {string} className
 * @param {string} name
 */
function layer(className, name) {
    const img = document.createElement('img');
    img.className = className;
    img.src = pictureUrl(name);
    img.alt = '';
    img.draggable = false;
    return img;
}

/**
 * One cell: an image named by its title and its state, reached by Tab.
 * @param {AlbumCell} cell
 */
export function cellElement(cell) {
    // A plain block named as one image: a figure with a caption may not be one.
    const element = document.createElement('div');
    element.className = `album-cell ${cell.reached ? 'reached' : 'locked'}`;
    element.tabIndex = 0;
    element.setAttribute('role', 'img');
    element.setAttribute('aria-label', cell.name);
    const picture = document.createElement('div');
    picture.className = 'album-picture';
    if (cell.backdrop) {
        picture.append(layer('album-backdrop', cell.backdrop), layer('album-figure', cell.picture));
    } else {
        picture.append(layer('album-scene', cell.picture));
    }
    const caption = document.createElement('div');
    caption.className = 'album-caption';
    const name = document.createElement('span');
    name.className = 'album-title';
    name.textContent = cell.title;
    const note = document.createElement('span');
    note.className = 'album-note';
    note.textContent = cell.reached ? cell.day : cell.note;
    caption.append(name, note);
    // The caption repeats what the label says.
    caption.setAttribute('aria-hidden', 'true');
    element.append(picture, caption);
    return element;
}

/** @param {AlbumGirl} girl */
function girlSection(girl) {
    const section = document.createElement('section');
    section.className = 'album-girl';
    const heading = document.createElement('h3');
    heading.id = `album-girl-${girl.index}`;
    heading.textContent = `${girl.name}    ${girl.count}`;
    section.setAttribute('aria-labelledby', heading.id);
    const portrait = layer('album-portrait', girl.portrait);
    portrait.alt = girl.name;
    const grid = document.createElement('div');
    grid.className = 'album-rows';
    for (const row of rows()) {
        const label = document.createElement('span');
        label.className = 'album-row-caption';
        label.textContent = row.caption;
        const cells = document.createElement('div');
        cells.className = 'album-row';
        cells.setAttribute('role', 'group');
        cells.setAttribute('aria-label', row.caption);
        for (const cell of girl.cells.filter((c) => c.kind === row.kind)) cells.append(cellElement(cell));
        grid.append(label, cells);
    }
    section.append(portrait, heading, grid);
    return section;
}

/**
 * Opens the album as a window of the page: a labelled modal dialog that Esc
 * and 关闭 close, giving the focus back where it was. Resolves once closed.
 * @param {string | AlbumGallery} json the module's gallery, as text or parsed
 * @returns {Promise<void>}
 */
export function showAlbum(json) {
    /** @type {AlbumGallery} */
    const gallery = typeof json === 'string' ? JSON.parse(json) : json;
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    return new Promise((resolve) => {
        const veil = document.createElement('div');
        veil.className = 'veil';
        const box = document.createElement('div');
        box.className = 'box album';
        box.setAttribute('role', 'dialog');
        box.setAttribute('aria-modal', 'true');
        box.setAttribute('aria-labelledby', 'album-title');
        const heading = document.createElement('h2');
        heading.id = 'album-title';
        heading.textContent = title();
        const body = document.createElement('div');
        body.className = 'body album-body';
        for (const girl of gallery.girls ?? []) body.append(girlSection(girl));
        const buttons = document.createElement('div');
        buttons.className = 'buttons';
        const summary = document.createElement('span');
        summary.className = 'album-summary';
        summary.textContent = gallery.count ?? '';
        const closeButton = document.createElement('button');
        closeButton.type = 'button';
        closeButton.textContent = T('page.close', '关闭');
        buttons.append(summary, closeButton);
        box.append(heading, body, buttons);
        veil.append(box);
        document.body.append(veil);

        const close = () => {
            veil.remove();
            before?.focus();
            resolve();
        };
        closeButton.addEventListener('click', close);
        box.addEventListener('keydown', (event) => {
            // The album's keys stay with it: the game never sees them.
            event.stopPropagation();
            if (event.key === 'Escape') {
                event.preventDefault();
                close();
                return;
            }
            const cells = [...box.querySelectorAll('.album-cell')];
            const at = cells.indexOf(/** @type {Element} */ (event.target));
            if (at < 0) return;
            const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
            const next = step === 0 ? undefined : cells[at + step];
            if (next instanceof HTMLElement) {
                event.preventDefault();
                next.focus();
            }
        });
        const first = box.querySelector('.album-cell');
        (first instanceof HTMLElement ? first : closeButton).focus();
    });
}
