// SPDX-License-Identifier: GPL-3.0-or-later
// A browser may delete the storage of a site not visited for a while, saves
// and all. Once the player has saved, the page asks it to keep the site's
// storage (it may say no; an installed game is more likely to get a yes).

export class Lasting {
    /** @param {StorageManager | undefined} storage */
    constructor(storage) {
        this.storage = storage;
        this.asked = false;
    }

    /**
     * The play state's count of saves since the page loaded: the first save
     * asks, once.
     * @param {number} gamesSaved
     */
    saw(gamesSaved) {
        if (this.asked || !(gamesSaved > 0)) return;
        this.asked = true;
        this.storage?.persist?.().catch(() => {});
    }
}
