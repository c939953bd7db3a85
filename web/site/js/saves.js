// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files live in the browser's IndexedDB, under the names the
// desktop gives them: kite3.rec, autosave/, backup/, read-texts.dat and
// kite3-album.txt. The game's own code writes them into a folder that is
// copied to IndexedDB after every write, and copied back when the page loads.

import * as game from './game.js';
import { tell } from './boxes.js';
import { T, gameTitle } from './words.js';

export const folder = '/save';
// Where a file goes on its way out of the page or into it: the root of the
// module's files is in memory only, never on the browser's storage.
const passage = '/passage.rec';

/** @param {boolean} populate */
function syncFolder(populate) {
    const { FS } = game.fileSystem();
    return new Promise((resolve, reject) => {
        FS.syncfs(populate, (/** @type {unknown} */ error) => (error ? reject(error) : resolve(undefined)));
    });
}

/** Names, sizes and times of every file in the folder, to tell when the game has written one. */
function stamp(/** @type {string} */ path = folder) {
    const { FS } = game.fileSystem();
    /** @type {string[]} */
    const stamps = [];
    for (const name of FS.readdir(path)) {
        if (name === '.' || name === '..') continue;
        const file = `${path}/${name}`;
        const status = FS.stat(file);
        if (FS.isDir(status.mode)) stamps.push(stamp(file));
        else stamps.push(`${file}:${status.size}:${status.mtime.getTime()}`);
    }
    return stamps.join('\n');
}

/**
 * Hands the player a file to keep.
 * @param {Uint8Array} bytes @param {string} name
 */
function download(bytes, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export class Saves {
    constructor() {
        this.lasting = true;
        this.lastStamp = '';
    }

    /** Mounts the folder, reads back what was kept, and makes it the working directory. */
    async open() {
        const { FS, IDBFS } = game.fileSystem();
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        try {
            await syncFolder(true);
        } catch {
            this.lasting = false;
        }
        FS.chdir(folder);
        this.lastStamp = stamp();
    }

    /** Whether the browser keeps what is saved; told to the player once. */
    async warnIfFleeting() {
        if (this.lasting) return;
        await tell(
            gameTitle(),
            T(
                'page.saves.fleeting',
                '这个浏览器窗口不允许网页保存数据(例如隐私窗口):可以继续游戏,但关闭页面后存档不会保留。',
            ),
        );
    }

    /** After each call into the game: whatever it wrote goes to IndexedDB before the next one. */
    async keepIfWritten() {
        const now = stamp();
        if (now === this.lastStamp) return;
        this.lastStamp = now;
        if (!this.lasting) return;
        try {
            await syncFolder(false);
        } catch {
            this.lasting = false;
            await this.warnIfFleeting();
        }
    }

    /**
     * A row of the save manager downloaded as the desktop game has it.
     * @param {number} row
     */
    async exportRow(row) {
        const told = await game.saveOperation('export', row, passage);
        const { FS } = game.fileSystem();
        try {
            download(FS.readFile(passage), 'kite3.rec');
            FS.unlink(passage);
        } catch {
            await tell(gameTitle(), told);
        }
    }

    /** 导出存档: the notebook's record. */
    async exportFile() {
        const { FS } = game.fileSystem();
        try {
            download(FS.readFile(`${folder}/kite3.rec`), 'kite3.rec');
        } catch {
            await tell(gameTitle(), T('page.saves.nothing_to_export', '还没有存档可以导出。'));
        }
    }

    /**
     * 导入存档: a file from the desktop game or an export takes the saved
     * game's place, the one it replaces kept as a backup, unless it would not load.
     * @param {File} file
     */
    async importFile(file) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        const why = game.whyNotLoadable(bytes);
        if (why) {
            await tell(
                gameTitle(),
                T('page.saves.import_refused', '{file} 不能导入:{reason}。原来的存档没有改变。', {
                    file: file.name,
                    reason: why,
                }),
            );
            return false;
        }
        const { FS } = game.fileSystem();
        FS.writeFile(passage, bytes);
        const told = await game.saveOperation('import', -1, passage);
        FS.unlink(passage);
        await this.keepIfWritten();
        await tell(gameTitle(), T('page.saves.imported', '{file}:{told}', { file: file.name, told }));
        return true;
    }
}
