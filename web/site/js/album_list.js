// SPDX-License-Identifier: GPL-3.0-or-later
// The endings album (F4) as a plain list: for each girl, the confession
// outcomes and the endings the player has reached, with the day he first did.

import { addButton, openBox } from './boxes.js';

/** @typedef {import('./game.js').AlbumPage} AlbumPage */

/** @param {AlbumPage[]} pages */
export function openAlbumList(pages) {
    return openBox('结局回顾', (body, buttons, close) => {
        body.classList.add('album');
        for (const page of pages) {
            const heading = document.createElement('h3');
            heading.textContent = page.girl;
            const list = document.createElement('ul');
            for (const entry of [...page.outcomes, ...page.endings]) {
                const item = document.createElement('li');
                item.textContent = entry.reached ? `${entry.title}(${entry.reached})` : '???';
                item.classList.toggle('reached', Boolean(entry.reached));
                list.append(item);
            }
            body.append(heading, list);
        }
        addButton(buttons, '关闭', close);
    });
}
