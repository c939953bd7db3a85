// SPDX-License-Identifier: GPL-3.0-or-later
// The module and its C interface. Only queue jobs call these.

/**
 * @typedef {{
 *   name: string, kind: string, left: number, top: number, width: number, height: number,
 *   text: string, picture: string, tooltip: string, description: string, font: string, enabled: boolean,
 *   visible: boolean, value: boolean, border: boolean, hand: boolean, role: string,
 *   covered: boolean, container: number, region: string, short?: string
 * }} ControlView
 * @typedef {{
 *   name: string, caption: string, description: string, width: number, height: number, controls: ControlView[]
 * }} WindowView
 * @typedef {{ windows: WindowView[], ended: boolean }} Screen
 * @typedef {{ name: string, caption: string, keys: string[], page: boolean }} Action
 * @typedef {{
 *   key: string, caption: string, kind: 'range' | 'check' | 'choice', value: number | boolean | string,
 *   low?: number, high?: number, step?: number, choices?: Array<[string, string]>
 * }} SettingView
 * @typedef {{
 *   musicVolume: number, effectsVolume: number, muted: boolean, autoSpeed: number,
 *   readAloud: boolean, stepBack: boolean, skipUnread: boolean, showOriginal: boolean,
 *   script: import('./script.js').ScriptChoice
 * }} Settings
 * @typedef {{
 *   auto: boolean, skipping: boolean, canStepBack: boolean, canStepForward: boolean,
 *   stepsBack: number, stepsForward: number,
 *   textsShown: number, lastText: string, lastOriginal: string, language: import('./words.js').Language,
 *   gamesSaved: number, settings: Settings, settingsModel: SettingView[]
 * }} PlayState
 * @typedef {{ text: string, original: string, firstReading: boolean }} Message
 * @typedef {{
 *   code: string, name: string, gameDate: string, figures: string, written: string, removable: boolean,
 *   loadable: boolean
 * }} SaveRow
 * @typedef {{ taken: boolean, told: string }} CodeImport
 * @typedef {{
 *   draw: (screen: string) => void,
 *   ask: (screen: string, title: string, prompt: string, defaultText: string) => Promise<string>,
 *   messageBox: (screen: string, text: string) => Promise<void>,
 *   media: (action: import('./sound.js').MediaAction) => void
 * }} Page
 */

/** @type {any} */
let kite = null;

/**
 * Loads the module; the page's side of the boxes, drawing and sound goes in.
 * @param {Page} page
 */
export async function load(page) {
    const { default: createKite } = await import('../kite-web.mjs');
    kite = await createKite({ page, print: console.log, printErr: console.warn });
    return kite;
}

/**
 * @param {string} name
 * @param {string[]} types
 * @param {unknown[]} values
 * @returns {Promise<number>}
 */
function call(name, types, values) {
    return Promise.resolve(kite.ccall(name, 'number', types, values, { async: true }));
}

/**
 * @param {number} seed a fixed seed for the generator, or 0 for the clock's
 * @param {string} browserLanguage the browser's first language ("en-US")
 * @param {string} visitLanguage ?lang= of the address (zh_CN, zh_TW, en), or ''
 */
export const start = (seed, browserLanguage, visitLanguage) =>
    call('kite_start', ['number', 'string', 'string'], [seed, browserLanguage, visitLanguage]);
/** @param {string} browserLanguage the browser's first language, changed */
export const setBrowserLanguage = (browserLanguage) =>
    call('kite_set_browser_language', ['string'], [browserLanguage]);
/** @param {string} form @param {string} control */
export const click = (form, control) => call('kite_click', ['string', 'string'], [form, control]);
/** @param {string} form @param {number} code */
export const key = (form, code) => call('kite_key', ['string', 'number'], [form, code]);
/** @param {string} form */
export const closeBox = (form) => call('kite_close_box', ['string'], [form]);
/** @param {number} ms */
export const advance = (ms) => call('kite_advance', ['number'], [ms]);

/**
 * One action of the player's table (step back, auto, skip ...); 1 when it did something.
 * @param {string} name
 */
export const action = (name) => call('kite_action', ['string'], [name]);

/**
 * A row of the save manager restored, removed or exported into `file`, or
 * `file` imported: what to tell the player, or the empty text.
 * @param {'restore' | 'remove' | 'export' | 'import'} operation @param {number} row @param {string} file
 */
export async function saveOperation(operation, row, file) {
    const at = await call('kite_save_operation', ['string', 'number', 'string'], [operation, row, file]);
    return /** @type {string} */ (kite.UTF8ToString(at));
}

/**
 * A 存档码 taken in as an imported file is, or refused with the reason.
 * @param {string} code
 * @returns {Promise<CodeImport>}
 */
export async function importCode(code) {
    const at = await call('kite_import_code', ['string'], [code]);
    return JSON.parse(kite.UTF8ToString(at));
}

/** @param {string} name */
const json = (name) => JSON.parse(kite.UTF8ToString(kite[`_${name}`]()));

/** @returns {Record<string, string>} the English of the page's own texts */
export const pageWords = () => json('kite_page_words');
/** @returns {Action[]} the table of the player's actions and their keys */
export const actions = () => json('kite_actions');
/** @returns {import('./pad.js').PadTable} the pad's buttons onto the same actions */
export const padBindings = () => json('kite_pad_bindings');
/** @returns {PlayState} */
export const playState = () => json('kite_play_state');
/** @returns {Message[]} */
export const history = () => json('kite_history');
/** @returns {SaveRow[]} the save manager's rows, newest first */
export const saves = () => json('kite_saves');

/**
 * One setting, its value as the settings file writes it.
 * @param {string} key @param {string} value
 */
export function setSetting(key, value) {
    return kite.ccall('kite_set_setting', 'number', ['string', 'string'], [key, value]);
}

/** @returns {Screen} */
export function view() {
    return JSON.parse(kite.UTF8ToString(kite._kite_view()));
}

/**
 * Why these bytes would not load as a saved game; empty when they would.
 * @param {Uint8Array} bytes
 */
export function whyNotLoadable(bytes) {
    const at = kite._malloc(Math.max(bytes.length, 1));
    kite.HEAPU8.set(bytes, at);
    const why = kite.UTF8ToString(kite._kite_check_save(at, bytes.length));
    kite._free(at);
    return why;
}

export function fileSystem() {
    return { FS: kite.FS, IDBFS: kite.IDBFS };
}

/** The endings album's gallery as JSON: the play layer's album, kept in the save folder. */
export function album() {
    return kite.UTF8ToString(kite._kite_album());
}
