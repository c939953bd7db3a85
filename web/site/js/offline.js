// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a network: the service worker (sw.js) keeps every file of
// this build once the first window is up. When the host has a new build, the
// worker downloads it in the background and this page offers to reload into
// it; nothing changes under the player's feet until he says so.

import { T } from './words.js';

/** The bar that offers the new build, at the foot of the page. */
let bar = /** @type {HTMLElement | null} */ (null);

/**
 * @param {ServiceWorker} waiting the new build's worker, ready
 * @param {() => void} takeOver
 */
function offer(waiting, takeOver) {
    if (bar) bar.remove();
    bar = document.createElement('div');
    bar.id = 'update';
    bar.setAttribute('role', 'status');
    const text = document.createElement('span');
    text.textContent = T('page.update.ready', '新版本已就绪');
    const reload = document.createElement('button');
    reload.type = 'button';
    reload.textContent = T('page.update.reload', '重新载入');
    reload.title = T('page.update.reload_tip', '从开始画面重新载入新版本;没有保存的进度不会保留');
    reload.addEventListener('click', () => {
        reload.disabled = true;
        takeOver();
        waiting.postMessage('take over');
    });
    const later = document.createElement('button');
    later.type = 'button';
    later.className = 'later';
    later.textContent = '×';
    later.title = T('page.update.later', '以后再说');
    later.setAttribute('aria-label', T('page.update.later', '以后再说'));
    later.addEventListener('click', () => {
        bar?.remove();
        bar = null;
    });
    bar.append(text, reload, later);
    document.body.append(bar);
}

/**
 * Registers the worker and watches for a new build. The first window is
 * already up: the worker's downloads come after it, never before.
 * @param {ServiceWorkerContainer} workers
 */
async function register(workers) {
    // The worker's own script is always asked of the host, never of a cache:
    // it is what says that there is a new build.
    const registration = await workers.register('sw.js', { updateViaCache: 'none' });
    let takingOver = false;
    // Only a page that runs an older build reloads: the first visit's page is
    // left alone when its worker starts.
    const hadBuild = workers.controller !== null;
    workers.addEventListener('controllerchange', () => {
        if (takingOver) location.reload();
    });
    const takeOver = () => (takingOver = true);
    const offerWhenReady = (/** @type {ServiceWorker | null} */ worker) => {
        if (!worker || !hadBuild) return;
        if (worker.state === 'installed') offer(worker, takeOver);
        else
            worker.addEventListener('statechange', () => {
                if (worker.state === 'installed') offer(worker, takeOver);
            });
    };
    offerWhenReady(registration.waiting ?? registration.installing);
    registration.addEventListener('updatefound', () => offerWhenReady(registration.installing));
    // A tab left open for days looks again when the player comes back to it.
    document.addEventListener('visibilitychange', () => {
        if (!document.hidden) registration.update().catch(() => {});
    });
}

/** Once the page has loaded, the worker is registered; where there are no workers, nothing happens. */
export function start() {
    const workers = navigator.serviceWorker;
    if (!workers) return;
    const go = () => register(workers).catch((error) => console.info('no offline play:', error));
    if (document.readyState === 'complete') go();
    else addEventListener('load', go, { once: true });
}
