// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own words in the language the player reads the game in. Each
// text is written once as T(id, chinese, args), the Chinese
// it has always shown; the game's module hands over the English of every
// such id from the catalogue the game is built with. A change of language
// says again every text of the page that these words wrote, wherever it
// stands, so open boxes change with the rest.

/** @typedef {'zh' | 'en'} Language */
/** @typedef {Record<string, string | number>} Args */

/** @type {Language} */
let language = 'zh';
/** @type {Record<string, string>} */
let english = {};
/**
 * Every text these words wrote, in either language, and what it was said
 * from, so that it can be said again in the other.
 * @type {Map<string, { id: string, chinese: string, args: Args }>}
 */
const written = new Map();

/** @param {string} words @param {Args} args */
function fill(words, args) {
    return words.replace(/\{(\w+)\}/g, (whole, name) => (name in args ? String(args[name]) : whole));
}

/**
 * The text in the page's language; the Chinese where the catalogue has no
 * English for it.
 * @param {string} id
 * @param {string} chinese
 * @param {Args} [args]
 */
export function T(id, chinese, args = {}) {
    const inChinese = fill(chinese, args);
    const inEnglish = english[id] === undefined ? inChinese : fill(english[id], args);
    const key = { id, chinese, args };
    written.set(inChinese, key);
    written.set(inEnglish, key);
    return language === 'en' ? inEnglish : inChinese;
}

/** The language the page reads in now. */
export function pageLanguage() {
    return language;
}

/** The game's name, as the page's boxes are titled. */
export const gameTitle = () => T('page.game_title', '纸鸢时光3.0');

/**
 * The English of the page's texts, from the module.
 * @param {Record<string, string>} table
 */
export function learnWords(table) {
    english = table;
}

/**
 * Reads the page in `next`; true when it changed. Every text these words
 * wrote under `root` is said again, in its text and in its title,
 * aria-label and placeholder, but under parts `skip` names.
 * @param {Language} next
 * @param {Node} root
 * @param {(node: Node) => boolean} skip
 */
export function showLanguage(next, root, skip) {
    if (next === language) return false;
    language = next;
    sayAgain(root, skip);
    return true;
}

/**
 * @param {Node} node
 * @param {(node: Node) => boolean} skip
 */
function sayAgain(node, skip) {
    if (skip(node)) return;
    if (node.nodeType === Node.TEXT_NODE) {
        const again = said(node.nodeValue ?? '');
        if (again !== null && again !== node.nodeValue) node.nodeValue = again;
        return;
    }
    if (node instanceof Element)
        for (const name of ['title', 'aria-label', 'placeholder']) {
            const value = node.getAttribute(name);
            const again = value === null ? null : said(value);
            if (again !== null && again !== value) node.setAttribute(name, again);
        }
    for (const child of node.childNodes) sayAgain(child, skip);
}

/** The text again in the page's language; null for a text these words did not write. @param {string} text */
function said(text) {
    const key = written.get(text);
    return key ? T(key.id, key.chinese, key.args) : null;
}
