// SPDX-License-Identifier: GPL-3.0-or-later
// The characters the player reads. The game's texts are Simplified Chinese;
// a player who reads Traditional characters sees every text on the page
// converted phrase by phrase as the desktop game converts it, with Taiwan's
// words or Hong Kong's forms. The converter is a small module of its own:
// it and its dictionaries are fetched only when Traditional is chosen, so
// the first window never waits for them. The game itself, its saves and the
// names the player types stay as they are.

/** @typedef {'simplified' | 'traditional' | 'english' | 'follow-system'} ScriptChoice */
/** @typedef {'simplified' | 'taiwan' | 'hongkong'} Script */

/** @type {Record<Exclude<Script, 'simplified'>, { number: number, file: string, lang: string }>} */
const traditional = {
    taiwan: { number: 1, file: 'script/s2twp.txt', lang: 'zh-TW' },
    hongkong: { number: 2, file: 'script/s2hk.txt', lang: 'zh-HK' },
};

/**
 * The first Chinese language the browser lists, with its likely script and
 * region filled in ("zh-TW" is Traditional Chinese of Taiwan).
 * @param {readonly string[]} languages
 */
function firstChinese(languages) {
    for (const tag of languages) {
        try {
            const locale = new Intl.Locale(tag).maximize();
            if (locale.language === 'zh') return locale;
        } catch {
            // Not a language tag: the next one.
        }
    }
    return null;
}

/**
 * Traditional characters for a player who chose them: Hong Kong's forms
 * where the browser's Chinese is that of Hong Kong or Macau, Taiwan's words
 * otherwise.
 * @param {readonly string[]} languages
 * @returns {Script}
 */
export function traditionalForLanguages(languages) {
    const region = firstChinese(languages)?.region;
    return region === 'HK' || region === 'MO' ? 'hongkong' : 'taiwan';
}

/**
 * What the browser's languages ask for: Traditional in Taiwan, Hong Kong and
 * Macau, or wherever Chinese is asked for in Traditional characters.
 * @param {readonly string[]} languages
 * @returns {Script}
 */
export function scriptForLanguages(languages) {
    const chinese = firstChinese(languages);
    if (!chinese) return 'simplified';
    const region = chinese.region ?? '';
    if (chinese.script !== 'Hant' && !['TW', 'HK', 'MO'].includes(region)) return 'simplified';
    return traditionalForLanguages(languages);
}

/**
 * @param {ScriptChoice} choice
 * @param {readonly string[]} languages
 * @returns {Script}
 */
export function chosenScript(choice, languages) {
    if (choice === 'simplified') return 'simplified';
    if (choice === 'traditional') return traditionalForLanguages(languages);
    return scriptForLanguages(languages);
}

export class TextScript {
    constructor() {
        /** @type {Script} */
        this.script = 'simplified';
        /** @type {any} the converter's module, once fetched */
        this.module = null;
        /** @type {Set<Script>} */
        this.loaded = new Set();
        /** @type {Map<string, string>} */
        this.known = new Map();
        /** @type {Array<() => void>} */
        this.listeners = [];
        /** @type {WeakMap<Node, { original: string, shown: string }>} */
        this.texts = new WeakMap();
        /** @type {WeakMap<Element, Map<string, { original: string, shown: string }>>} */
        this.attributes = new WeakMap();
        /** @type {HTMLElement | null} */
        this.watched = null;
        /** @type {(node: Node) => boolean} */
        this.skip = () => false;
    }

    get traditional() {
        return this.script !== 'simplified';
    }

    /** The language of what is shown, for the page and for speech. */
    get lang() {
        return this.script === 'simplified' ? 'zh-CN' : traditional[this.script].lang;
    }

    /**
     * Shows every text in the script; false when its converter could not be
     * fetched (the texts then stay Simplified).
     * @param {Script} script
     */
    async show(script) {
        if (script !== 'simplified') {
            try {
                await this.load(script);
            } catch (error) {
                console.warn('the Traditional characters could not be fetched:', error);
                script = 'simplified';
            }
        }
        const changed = script !== this.script;
        this.script = script;
        this.known.clear();
        document.documentElement.lang = this.lang;
        if (this.watched) this.convertTree(this.watched);
        if (changed) for (const listener of this.listeners) listener();
        return script === this.script;
    }

    /** @param {Exclude<Script, 'simplified'>} script */
    async load(script) {
        if (this.loaded.has(script)) return;
        const [module, bytes] = await Promise.all([
            this.converterModule(),
            fetch(traditional[script].file).then((response) => {
                if (!response.ok) throw new Error(`${response.status} ${response.url}`);
                return response.arrayBuffer();
            }),
        ]);
        const data = new Uint8Array(bytes);
        const at = module._malloc(Math.max(data.length, 1));
        module.HEAPU8.set(data, at);
        const read = module._script_load(traditional[script].number, at, data.length);
        module._free(at);
        if (!read) throw new Error(`${traditional[script].file} is not a whole dictionary`);
        this.loaded.add(script);
    }

    async converterModule() {
        if (!this.module) {
            // @ts-ignore: built with the site
            const { default: createScript } = await import('../script/kite-script.mjs');
            this.module = await createScript({
                locateFile: (/** @type {string} */ file) =>
                    new URL(`../script/${file}`, import.meta.url).href,
            });
        }
        return this.module;
    }

    /** A text as the player reads it. @param {string} text */
    text(text) {
        if (this.script === 'simplified' || !text || !/[^\x00-\x7f]/.test(text)) return text;
        const known = this.known.get(text);
        if (known !== undefined) return known;
        const module = this.module;
        const size = module.lengthBytesUTF8(text) + 1;
        const at = module._malloc(size);
        module.stringToUTF8(text, at, size);
        const converted = module.UTF8ToString(module._script_convert(traditional[this.script].number, at));
        module._free(at);
        if (this.known.size > 4096) this.known.clear();
        this.known.set(text, converted);
        return converted;
    }

    /** @param {() => void} listener called after the script changed */
    onChange(listener) {
        this.listeners.push(listener);
    }

    /**
     * Keeps the page's own texts under root (its boxes, notices and buttons)
     * in the shown script as they come and go; `skip` names the parts that
     * convert their texts themselves.
     * @param {HTMLElement} root
     * @param {(node: Node) => boolean} skip
     */
    watch(root, skip) {
        this.watched = root;
        this.skip = skip;
        new MutationObserver((changes) => {
            for (const change of changes) {
                if (change.type === 'characterData') this.convertText(change.target);
                else if (change.type === 'attributes')
                    this.convertAttributes(/** @type {Element} */ (change.target));
                else for (const node of change.addedNodes) this.convertTree(node);
            }
        }).observe(root, {
            subtree: true,
            childList: true,
            characterData: true,
            attributes: true,
            attributeFilter: ['title', 'aria-label', 'placeholder'],
        });
        this.convertTree(root);
    }

    /** @param {Node} node */
    convertTree(node) {
        if (this.skipped(node)) return;
        if (node.nodeType === Node.TEXT_NODE) {
            this.convertText(node);
            return;
        }
        if (node instanceof Element) this.convertAttributes(node);
        for (const child of node.childNodes) this.convertTree(child);
    }

    /** @param {Node} node */
    skipped(node) {
        for (let at = /** @type {Node | null} */ (node); at; at = at.parentNode) {
            if (this.skip(at)) return true;
            if (at instanceof Element && (at.tagName === 'SCRIPT' || at.tagName === 'STYLE')) return true;
        }
        return false;
    }

    /** @param {Node} node */
    convertText(node) {
        if (node.nodeType !== Node.TEXT_NODE || this.skipped(node)) return;
        const data = node.nodeValue ?? '';
        let entry = this.texts.get(node);
        // A text the page wrote since is a new original.
        if (!entry || data !== entry.shown) entry = { original: data, shown: data };
        entry.shown = this.text(entry.original);
        this.texts.set(node, entry);
        if (node.nodeValue !== entry.shown) node.nodeValue = entry.shown;
    }

    /** @param {Element} element */
    convertAttributes(element) {
        if (this.skipped(element)) return;
        let kept = this.attributes.get(element);
        if (!kept) this.attributes.set(element, (kept = new Map()));
        for (const name of ['title', 'aria-label', 'placeholder']) {
            const value = element.getAttribute(name);
            if (value === null) continue;
            let entry = kept.get(name);
            if (!entry || value !== entry.shown) entry = { original: value, shown: value };
            entry.shown = this.text(entry.original);
            kept.set(name, entry);
            if (value !== entry.shown) element.setAttribute(name, entry.shown);
        }
    }
}
