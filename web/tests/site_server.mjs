// SPDX-License-Identifier: GPL-3.0-or-later
// The built site on a free loopback port, served as ./kite web serves it
// (the pre-compressed copies to a browser that accepts them). It counts the
// bytes each request sent, and tells a test when a file it waits for has
// been asked for.

import { createServer } from 'node:http';
import { siteHandler } from '../static_server.mjs';

/**
 * @param {string} root
 * @returns {Promise<{
 *     url: string,
 *     close: () => Promise<void>,
 *     sent: Map<string, number>,
 *     requested: (path: string) => Promise<void>,
 * }>}
 */
export function serveSite(root) {
    /** @type {Map<string, number>} */
    const sent = new Map();
    /** @type {Map<string, (() => void)[]>} */
    const waiting = new Map();
    /** Settles once `path` has been asked for, now or earlier. @param {string} path */
    const requested = (path) =>
        sent.has(path)
            ? Promise.resolve()
            : new Promise((done) => waiting.set(path, [...(waiting.get(path) ?? []), () => done()]));
    const server = createServer(
        siteHandler(root, (path, size) => {
            sent.set(path, (sent.get(path) ?? 0) + size);
            for (const done of waiting.get(path) ?? []) done();
            waiting.delete(path);
        }),
    );
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            const address = /** @type {import('node:net').AddressInfo} */ (server.address());
            resolve({
                url: `http://127.0.0.1:${address.port}/`,
                sent,
                requested,
                close: () =>
                    new Promise((done) => {
                        server.close(() => done());
                        // A browser's connections kept alive would hold it open.
                        server.closeAllConnections();
                    }),
            });
        });
    });
}
