// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the built site on a free loopback port: what any
// web host does with build/web/. It counts the bytes each request sent, and
// tells a test when a file it waits for has been asked for.

import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.wav': 'audio/wav',
    '.opus': 'audio/ogg',
    '.woff2': 'font/woff2',
};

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
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname);
        const file = join(root, normalize(path.endsWith('/') ? path + 'index.html' : path));
        let size = 0;
        try {
            const status = statSync(file);
            if (!file.startsWith(root) || !status.isFile()) throw new Error('no file');
            size = status.size;
        } catch {
            response.writeHead(404).end();
            return;
        }
        const type =
            /** @type {Record<string, string>} */ (types)[extname(file)] ?? 'application/octet-stream';
        response.writeHead(200, {
            'Content-Type': type,
            'Content-Length': size,
            'Cache-Control': 'no-cache',
        });
        sent.set(path, (sent.get(path) ?? 0) + size);
        for (const done of waiting.get(path) ?? []) done();
        waiting.delete(path);
        createReadStream(file).pipe(response);
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => {
            const address = /** @type {import('node:net').AddressInfo} */ (server.address());
            resolve({
                url: `http://127.0.0.1:${address.port}/`,
                sent,
                requested,
                close: () => new Promise((done) => server.close(() => done())),
            });
        });
    });
}
