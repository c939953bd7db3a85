// SPDX-License-Identifier: GPL-3.0-or-later
// The game offline: after a first visit every file of the site is in a cache
// of its own build, and the page and its module come from it with no network.
// A new build is a new worker with a new cache, downloaded in the background;
// it waits until the page asks to reload into it, so that a page never runs
// the module of one build with the scripts of another.

/// <reference lib="webworker" />
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

// Written when the site is built (offline_files.py): every file's SHA-256,
// and the version named after them. An empty version caches nothing.
/** @type {{ version: string, files: Record<string, string> }} */
const build = /* files of this build */ { version: '', files: {} }; /* end of files */

const prefix = 'kite3-';
const cacheName = prefix + build.version;
// Downloads at once: enough to fill the line, few enough not to crowd out
// what the page itself asks for.
const downloadsAtOnce = 4;
// Each kept file carries its hash, for the next build to know it again.
const hashHeader = 'X-Kite-SHA256';

/** @param {ArrayBuffer} bytes */
async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

/**
 * One file of this build into the cache: the same file kept by an earlier
 * build is taken from there, any other downloaded. A download that is not
 * the file the list names (the host already has a newer build, or something
 * on the way changed it) fails the whole install: the worker is tried again
 * at the next visit.
 * @param {Cache} cache @param {string} name
 */
async function keep(cache, name) {
    const url = new URL(name, worker.registration.scope);
    const digest = build.files[name];
    const earlier = await caches.match(url);
    if (earlier?.headers.get(hashHeader) === digest) {
        await cache.put(url, earlier);
        return;
    }
    const response = await fetch(url, { cache: 'no-cache' });
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    const bytes = await response.arrayBuffer();
    if ((await sha256(bytes)) !== digest) throw new Error(`${name} is not the file of this build`);
    // The body is kept as it was decoded; the host's encoding and length go.
    const type = response.headers.get('Content-Type') ?? 'application/octet-stream';
    await cache.put(url, new Response(bytes, { headers: { 'Content-Type': type, [hashHeader]: digest } }));
}

async function fillCache() {
    const cache = await caches.open(cacheName);
    const have = new Set((await cache.keys()).map((request) => request.url));
    const names = Object.keys(build.files).filter(
        (name) => !have.has(new URL(name, worker.registration.scope).href),
    );
    const next = () => names.shift();
    const lane = async () => {
        for (let name = next(); name !== undefined; name = next()) await keep(cache, name);
    };
    await Promise.all(Array.from({ length: downloadsAtOnce }, lane));
}

worker.addEventListener('install', (event) => {
    if (build.version) event.waitUntil(fillCache());
});

worker.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names
                        .filter((name) => name.startsWith(prefix) && name !== cacheName)
                        .map((name) => caches.delete(name)),
                ),
            ),
    );
});

// The page's button 重新载入 lets the waiting build take over.
worker.addEventListener('message', (event) => {
    if (event.data === 'take over') worker.skipWaiting();
});

/** @param {Request} request */
async function answer(request) {
    const cache = await caches.open(cacheName);
    const url = new URL(request.url);
    // Any address of the page (with ?seed=, a #save= or none) is the page.
    const key = request.mode === 'navigate' ? new URL('index.html', worker.registration.scope) : url;
    const kept = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
}

worker.addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    if (!build.version || event.request.method !== 'GET' || url.origin !== location.origin) return;
    event.respondWith(answer(event.request));
});
