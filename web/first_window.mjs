// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the startup window into the built page, as this build's module
// draws it for a first visit: the page shows it at once and the module takes
// it over when it has come and started, so that the first window never
// waits for the module's download.
//
// Usage: node first_window.mjs KITE_WEB_MJS SITE_DIR/index.html

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

// The page's element that carries the screen; its text is replaced.
const holder = /(<script type="application\/json" id="first-window">)[^<]*(<\/script>)/;
// And the one that lists the pictures drawn again in English.
const englishHolder = /(<script type="application\/json" id="english-pictures">)[^<]*(<\/script>)/;

/**
 * The screen the module shows once started, as the page's view draws it,
 * for a browser whose first language is `language`.
 * @param {string} modulePath @param {string} language
 */
export async function startupScreen(modulePath, language) {
    const module = resolve(modulePath);
    // The module looks for CommonJS's two names when it runs under node.
    Object.assign(globalThis, { require: createRequire(import.meta.url), __dirname: dirname(module) });
    const { default: createKite } = await import(pathToFileURL(module).href);
    const quiet = () => {};
    const kite = await createKite({
        wasmBinary: readFileSync(module.replace(/\.mjs$/, '.wasm')),
        page: {
            draw: quiet,
            media: quiet,
            ask: () => Promise.reject(new Error('the startup window asked for a text')),
            messageBox: () => Promise.reject(new Error('the startup window showed a message box')),
        },
        print: quiet,
        printErr: (/** @type {string} */ text) => process.stderr.write(`${text}\n`),
    });
    // A first visit: an empty save folder is the working directory, as the page makes it.
    kite.FS.mkdir('/save');
    kite.FS.chdir('/save');
    await kite.ccall('kite_start', 'number', ['number', 'string', 'string'], [0, language, ''], {
        async: true,
    });
    return JSON.parse(kite.UTF8ToString(kite._kite_view()));
}

/**
 * The page with `screen` in its holder; inside a script element `<` is
 * written as an escape, so no text of the game can end the element.
 * @param {string} html @param {unknown} screen
 */
export function withScreen(html, screen) {
    return withJson(html, holder, screen, 'the first window');
}

/**
 * The page with the list of pictures that have an English drawing
 * (`Form4/Image8` for pictures/Form4/Image8.en.svg) in its holder.
 * @param {string} html @param {string} siteDir
 */
export function withEnglishPictures(html, siteDir) {
    const pictures = readdirSync(join(siteDir, 'pictures'), { recursive: true })
        .map(String)
        .filter((file) => file.endsWith('.en.svg'))
        .map((file) =>
            file
                .replace(/\.en\.svg$/, '')
                .split(sep)
                .join('/'),
        )
        .sort();
    return withJson(html, englishHolder, pictures, 'the English pictures');
}

/** @param {string} html @param {RegExp} element @param {unknown} value @param {string} what */
function withJson(html, element, value, what) {
    const json = JSON.stringify(value).replace(/</g, '\\u003c');
    if (!element.test(html)) throw new Error(`the page has no element for ${what}`);
    return html.replace(element, (_, open, close) => `${open}${json}${close}`);
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) {
    const [modulePath, pagePath] = process.argv.slice(2);
    if (!modulePath || !pagePath) {
        console.error('usage: node first_window.mjs KITE_WEB_MJS SITE_DIR/index.html');
        process.exit(2);
    }
    // The page picks the one its reader reads: Chinese, or English for anyone else.
    const screens = {
        zh: await startupScreen(modulePath, 'zh-CN'),
        en: await startupScreen(modulePath, 'en'),
    };
    for (const [language, screen] of Object.entries(screens))
        if (!screen.windows?.length) throw new Error(`the module showed no ${language} window when started`);
    const page = withScreen(readFileSync(pagePath, 'utf8'), screens);
    writeFileSync(pagePath, withEnglishPictures(page, dirname(pagePath)));
    process.exit(0);
}
