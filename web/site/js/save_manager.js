// SPDX-License-Identifier: GPL-3.0-or-later
// The save manager (F2): every record the player can go back to, newest
// first, with restore, delete and export, and the import of a file; the
// chosen record's 存档码 and the box that takes one in. The
// rows and what each button does are the module's; this draws them.

import { addButton, openBox, tell } from './boxes.js';
import { addCodePanel } from './save_code.js';
import { T, gameTitle } from './words.js';

/** @typedef {import('./game.js').SaveRow} SaveRow */

/**
 * @typedef {{
 *   rows: () => Promise<SaveRow[]>,
 *   operate: (operation: 'restore' | 'remove', row: number) => Promise<string>,
 *   exportRow: (row: number) => Promise<void>,
 *   importFile: (file: File) => Promise<unknown>,
 *   importCode: (code: string) => Promise<import('./game.js').CodeImport>
 * }} SaveActions
 */

/** @param {SaveActions} actions */
export function openSaveManager(actions) {
    return openBox(T('page.saves.title', '存档管理'), (body, buttons, close) => {
        body.classList.add('save-manager');
        const table = document.createElement('table');
        body.append(table);
        /** @type {(code: string) => Promise<void>} */
        let showCode = async () => {};
        /** The row whose code shows is marked. @param {number} chosen */
        const choose = (chosen) => {
            table.tBodies[0]?.querySelectorAll('tr').forEach((line, index) => {
                line.classList.toggle('chosen', index === chosen);
                if (index === chosen) line.setAttribute('aria-current', 'true');
                else line.removeAttribute('aria-current');
            });
        };
        const draw = async () => {
            const rows = await actions.rows();
            table.replaceChildren();
            const head = table.createTHead().insertRow();
            const captions = [
                T('page.saves.column.save', '存档'),
                T('page.saves.column.game_date', '游戏日期'),
                T('page.saves.column.figures', '主要数值'),
                T('page.saves.column.written', '保存时间'),
                T('page.saves.column.actions', '操作'),
            ];
            for (const caption of captions) {
                const cell = document.createElement('th');
                cell.textContent = caption;
                head.append(cell);
            }
            const list = table.createTBody();
            if (!rows.length)
                list.insertRow().insertCell().textContent = T('page.saves.none', '还没有存档。');
            rows.forEach((row, index) => {
                const line = list.insertRow();
                // On a narrow screen each row is a card, every line named by its column.
                [row.name, row.gameDate, row.figures, row.written].forEach((text, column) => {
                    const cell = line.insertCell();
                    cell.textContent = text;
                    cell.dataset.label = captions[column];
                });
                const cell = line.insertCell();
                /** @param {string} caption @param {() => Promise<unknown>} act */
                const button = (caption, act) =>
                    addButton(cell, caption, async () => {
                        await act();
                        await draw();
                    });
                if (row.loadable)
                    button(T('page.saves.restore', '恢复'), async () => {
                        const told = await actions.operate('restore', index);
                        close();
                        if (told) await tell(gameTitle(), told);
                    });
                if (row.removable)
                    button(T('page.saves.remove', '删除'), async () => {
                        const told = await actions.operate('remove', index);
                        if (told) await tell(gameTitle(), told);
                    });
                if (row.loadable) button(T('page.saves.export', '导出'), () => actions.exportRow(index));
                if (row.loadable)
                    addButton(cell, T('page.saves.code', '存档码'), () => {
                        choose(index);
                        showCode(row.code);
                    });
            });
            // The newest record that loads is chosen until the player picks another.
            const first = rows.findIndex((row) => row.loadable);
            choose(first);
            await showCode(rows[first]?.code ?? '');
        };
        const upload = document.createElement('input');
        upload.type = 'file';
        upload.hidden = true;
        upload.addEventListener('change', async () => {
            const file = upload.files?.[0];
            upload.value = '';
            if (file) await actions.importFile(file);
            await draw();
        });
        body.append(upload);
        showCode = addCodePanel(body, actions.importCode, draw);
        addButton(buttons, T('page.saves.import', '导入...'), () => upload.click());
        addButton(buttons, T('page.close', '关闭'), close);
        draw();
    });
}
