// SPDX-License-Identifier: GPL-3.0-or-later
// The 存档码 on the page: the chosen record's code to copy, the QR code of
// the page's own link that carries it (#save=CODE) for another phone's
// camera, the box that takes a code in, and the offer to load the save that
// such a link brings. The code itself is the module's, read and refused there.

import { addButton, openBox } from './boxes.js';
import { T } from './words.js';

/** @typedef {import('./game.js').CodeImport} CodeImport */

const fragmentKey = 'save=';
const svgSpace = 'http://www.w3.org/2000/svg';
// Served with the site (copied from npm when the site is built) and fetched
// only when the save manager first shows a code.
const qrLibrary = new URL('../lib/qrcode.mjs', import.meta.url).href;
// The empty modules a camera needs around the code.
const quietZone = 4;

/** @type {Promise<(type: number, level: string) => any> | null} */
let qrFactory = null;

/**
 * The page's own address with the code in its fragment.
 * @param {string} code
 */
export function linkFor(code) {
    const url = new URL(location.href);
    url.hash = fragmentKey + code;
    return url.href;
}

/**
 * The QR code of `text`, drawn as one SVG path of its dark modules.
 * @param {string} text
 * @returns {Promise<SVGSVGElement>}
 */
export async function qrPicture(text) {
    qrFactory ??= import(qrLibrary).then((module) => module.default);
    const qr = (await qrFactory)(0, 'M');
    qr.addData(text, 'Byte');
    qr.make();
    const count = /** @type {number} */ (qr.getModuleCount());
    const side = count + 2 * quietZone;
    let path = '';
    for (let row = 0; row < count; ++row)
        for (let col = 0; col < count; ++col)
            if (qr.isDark(row, col)) path += `M${col + quietZone} ${row + quietZone}h1v1h-1z`;
    const svg = document.createElementNS(svgSpace, 'svg');
    svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
    svg.setAttribute('shape-rendering', 'crispEdges');
    const paper = document.createElementNS(svgSpace, 'rect');
    paper.setAttribute('width', String(side));
    paper.setAttribute('height', String(side));
    paper.setAttribute('fill', '#fff');
    const ink = document.createElementNS(svgSpace, 'path');
    ink.setAttribute('d', path);
    ink.setAttribute('fill', '#000');
    svg.append(paper, ink);
    svg.dataset.modules = String(count);
    return svg;
}

/**
 * The save manager's code panel: the chosen record's code and its QR code,
 * and a box for a code from another device.
 * @param {HTMLElement} parent
 * @param {(code: string) => Promise<CodeImport>} importCode
 * @param {() => Promise<void>} taken called once a code was taken in
 * @returns {(code: string) => Promise<void>} shows a record's code; '' shows none
 */
export function addCodePanel(parent, importCode, taken) {
    const panel = document.createElement('section');
    panel.className = 'save-code';
    panel.setAttribute('aria-label', T('page.code.name', '存档码'));

    const shown = document.createElement('div');
    shown.className = 'shown-code';
    const heading = document.createElement('h3');
    heading.textContent = T('page.code.heading', '所选存档的存档码');
    const code = document.createElement('output');
    code.className = 'code';
    code.setAttribute('aria-label', T('page.code.name', '存档码'));
    const copyAnswer = document.createElement('span');
    copyAnswer.setAttribute('role', 'status');
    const copy = addButton(document.createElement('div'), T('page.code.copy', '复制存档码'), async () => {
        try {
            await navigator.clipboard.writeText(code.textContent ?? '');
            copyAnswer.textContent = T('page.code.copied', '已复制。');
        } catch {
            // Without the clipboard the code is selected for the player to copy.
            getSelection()?.selectAllChildren(code);
            copyAnswer.textContent = T('page.code.copy_by_hand', '请按 Ctrl+C 复制选中的存档码。');
        }
    });
    const figure = document.createElement('figure');
    figure.className = 'qr';
    const caption = document.createElement('figcaption');
    caption.textContent = T('page.code.scan', '用另一部手机的相机扫描,就能在那里打开游戏并读取这份存档。');
    figure.append(caption);
    shown.append(heading, code, copy, copyAnswer, figure);

    const form = document.createElement('form');
    form.className = 'code-input';
    const label = document.createElement('label');
    label.textContent = T('page.code.import_label', '导入存档码');
    const input = document.createElement('input');
    input.type = 'text';
    input.name = 'save-code';
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.setAttribute('autocapitalize', 'characters');
    input.placeholder = T('page.code.placeholder', '输入或粘贴另一台设备上的存档码');
    label.append(input);
    const answer = document.createElement('p');
    answer.className = 'code-answer';
    answer.setAttribute('role', 'alert');
    const submit = addButton(form, T('page.code.import', '导入'), () => {});
    submit.type = 'submit';
    form.prepend(label);
    form.append(answer);
    form.addEventListener('submit', async (event) => {
        event.preventDefault();
        if (!input.value.trim()) return;
        const result = await importCode(input.value);
        answer.textContent = result.told;
        if (result.taken) {
            input.value = '';
            await taken();
        }
    });
    panel.append(shown, form);
    parent.append(panel);

    return async (text) => {
        shown.hidden = !text;
        // A line breaks only between groups, never inside one.
        code.replaceChildren();
        text.split('-').forEach((group, index, groups) => {
            code.append(index < groups.length - 1 ? `${group}-` : group);
            if (index < groups.length - 1) code.append(document.createElement('wbr'));
        });
        copyAnswer.textContent = '';
        figure.querySelector('svg')?.remove();
        if (!text) return;
        const picture = await qrPicture(linkFor(text));
        picture.setAttribute('role', 'img');
        picture.setAttribute('aria-label', T('page.code.qr', '存档码的二维码'));
        figure.prepend(picture);
    };
}

/**
 * The code a link brought in the page's address, taken out of it so that a
 * reload does not offer it again; empty when there is none.
 */
export function takeCodeFromAddress() {
    if (!location.hash.startsWith(`#${fragmentKey}`)) return '';
    const code = decodeURIComponent(location.hash.slice(1 + fragmentKey.length));
    history.replaceState(null, '', location.pathname + location.search);
    return code;
}

/**
 * A link that carries a code is offered, never loaded unasked: the player's
 * own save would be replaced (and kept as a backup).
 * @param {(code: string) => Promise<CodeImport>} importCode
 * @param {(told: string) => Promise<void>} tell
 */
export async function offerSaveFromAddress(importCode, tell) {
    const code = takeCodeFromAddress();
    if (!code) return;
    const wanted = await new Promise((resolve) =>
        openBox(T('page.link.title', '读取链接里的存档'), (body, buttons, close) => {
            const text = document.createElement('p');
            text.textContent = T(
                'page.link.offer',
                '打开的链接里带着一份存档。要把它放进这个浏览器的存档吗?现在的存档会保留为备份。',
            );
            body.append(text);
            const answer = (/** @type {boolean} */ yes) => {
                close();
                resolve(yes);
            };
            addButton(buttons, T('page.link.take', '读取这份存档'), () => answer(true)).focus();
            addButton(buttons, T('page.link.leave', '不要'), () => answer(false));
        }),
    );
    if (!wanted) return;
    await tell((await importCode(code)).told);
}
