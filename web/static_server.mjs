// SPDX-License-Identifier: GPL-3.0-or-later
// The built site as a static web host serves it: each file with its type,
// and in place of a file its Brotli (.br) or gzip (.gz) copy, written when
// the site was built, to a browser that accepts that encoding.
//
// Usage: node static_server.mjs SITE_DIR [PORT]   (on 127.0.0.1 only)

import { createReadStream, realpathSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.wav': 'audio/wav',
    '.opus': 'audio/ogg',
    '.woff2': 'font/woff2',
};

/** The encodings each file may have a copy in, best first. */
const encodings = [
    { name: 'br', suffix: '.br' },
    { name: 'gzip', suffix: '.gz' },
];

/**
 * The encodings an Accept-Encoding header allows: those named with no
 * weight or a weight above zero ("br;q=0" refuses Brotli).
 * @param {string | undefined} header
 * @returns {Set<string>}
 */
export function acceptedEncodings(header) {
    const accepted = new Set();
    for (const part of (header ?? '').split(',')) {
        const [name, ...parameters] = part
            .toLowerCase()
            .split(';')
            .map((word) => word.trim());
        const weight = parameters.find((p) => p.startsWith('q='));
        if (name && (!weight || Number(weight.slice(2)) > 0)) accepted.add(name);
    }
    return accepted;
}

/** @param {string} file */
function plainFile(file) {
    try {
        return statSync(file).isFile();
    } catch {
        return false;
    }
}

/**
 * What to send for a path of the site: the file, or its copy in an encoding
 * the browser accepts; null for a path outside the site or no file.
 * @param {string} root the site's folder, without symbolic links
 * @param {string} path the URL's path, decoded
 * @param {string | undefined} acceptEncoding
 * @returns {{ file: string, size: number, type: string, encoding: string | null, varies: boolean } | null}
 */
export function chooseFile(root, path, acceptEncoding) {
    const wanted = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (!wanted.startsWith(root + sep) || !plainFile(wanted)) return null;
    // A link inside the site that leads out of it is not served either.
    if (!realpathSync(wanted).startsWith(root + sep)) return null;
    const type = /** @type {Record<string, string>} */ (types)[extname(wanted)] ?? 'application/octet-stream';
    const accepted = acceptedEncodings(acceptEncoding);
    const copies = encodings.filter(({ suffix }) => plainFile(wanted + suffix));
    const chosen = copies.find(({ name }) => accepted.has(name));
    const file = chosen ? wanted + chosen.suffix : wanted;
    return {
        file,
        size: statSync(file).size,
        type,
        encoding: chosen?.name ?? null,
        varies: copies.length > 0,
    };
}

/**
 * A request handler for the site in `root`; `onSent` hears of each file sent.
 * @param {string} root
 * @param {(path: string, bytes: number) => void} [onSent]
 * @returns {import('node:http').RequestListener}
 */
export function siteHandler(root, onSent = () => {}) {
    const site = realpathSync(root);
    return (request, response) => {
        let path = '/';
        try {
            path = decodeURIComponent(new URL(request.url ?? '/', 'http://host').pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' }).end();
            return;
        }
        const chosen = chooseFile(site, path, request.headers['accept-encoding']);
        if (!chosen) {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
            return;
        }
        /** @type {Record<string, string | number>} */
        const headers = {
            'Content-Type': chosen.type,
            'Content-Length': chosen.size,
            // Always asked again: a new build shows at the next visit.
            'Cache-Control': 'no-cache',
        };
        if (chosen.encoding) headers['Content-Encoding'] = chosen.encoding;
        if (chosen.varies) headers['Vary'] = 'Accept-Encoding';
        response.writeHead(200, headers);
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        onSent(path, chosen.size);
        createReadStream(chosen.file).pipe(response);
    };
}

if (process.argv[1] && realpathSync(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [root, port = '8000'] = process.argv.slice(2);
    if (!root) {
        console.error('usage: node static_server.mjs SITE_DIR [PORT]');
        process.exit(2);
    }
    createServer(siteHandler(root)).listen(Number(port), '127.0.0.1', () =>
        console.log(`serving ${root} on http://127.0.0.1:${port}/`),
    );
}
