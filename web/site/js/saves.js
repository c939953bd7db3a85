// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game lives in the browser's IndexedDB: the game's own save code
// writes kite3.rec into a folder that is copied there after every save, and
// copied back when the page loads.

import { fileSystem, whyNotLoadable } from './game.js';
import { tell } from './boxes.js';

export const folder = '/save';
const fileName = 'kite3.rec';
const path = `${folder}/${fileName}`;
const gameTitle = '纸鸢时光3.0';

/** @param {boolean} populate */
function syncFolder(populate) {
    const { FS } = fileSystem();
    return new Promise((resolve, reject) => {
        FS.syncfs(populate, (/** @type {unknown} */ error) => (error ? reject(error) : resolve(undefined)));
    });
}

/** Size and time of the file, to tell when the game has saved. */
function stamp() {
    const { FS } = fileSystem();
    try {
        const status = FS.stat(path);
        return `${status.size}:${status.mtime.getTime()}`;
    } catch {
        return '';
    }
}

export class Saves {
    constructor() {
        this.lasting = true;
        this.lastStamp = '';
    }

    /** Mounts the folder, reads back what was kept, and makes it the working directory. */
    async open() {
        const { FS, IDBFS } = fileSystem();
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        try {
            await syncFolder(true);
            navigator.storage?.persist?.().catch(() => {});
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
            gameTitle,
            '这个浏览器窗口不允许网页保存数据(例如隐私窗口):可以继续游戏,但关闭页面后存档不会保留。',
        );
    }

    /** After each call into the game: a new save goes to IndexedDB before the next one. */
    async keepIfSaved() {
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

    /** 导出存档: the file as the desktop game has it. */
    async exportFile() {
        const { FS } = fileSystem();
        /** @type {Uint8Array} */
        let bytes;
        try {
            bytes = FS.readFile(path);
        } catch {
            await tell(gameTitle, '还没有存档可以导出。');
            return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        link.download = fileName;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }

    /**
     * 导入存档: a file from the desktop game or an export takes the saved
     * game's place, unless it would not load.
     * @param {File} file
     */
    async importFile(file) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        const why = whyNotLoadable(bytes);
        if (why) {
            await tell(gameTitle, `${file.name} 不能导入:${why}。原来的存档没有改变。`);
            return false;
        }
        const { FS } = fileSystem();
        FS.writeFile(path, bytes);
        await this.keepIfSaved();
        await tell(gameTitle, `已导入 ${file.name}。在笔记本上选择读取进度即可读取。`);
        return true;
    }
}
