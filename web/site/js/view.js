// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's windows from the screen the module hands out: one element
// per control, placed by its design rectangle (twips, 15 to a design pixel)
// and scaled so that the windows fit the browser window.

/** @typedef {import('./game.js').Screen} Screen */
/** @typedef {import('./game.js').WindowView} WindowView */
/** @typedef {import('./game.js').ControlView} ControlView */

const twipsPerPixel = 15;

/**
 * @typedef {{ element: HTMLElement, controls: Map<string, HTMLElement>, view: WindowView }} ShownWindow
 * @typedef {{ onClick: (form: string, control: string) => void, onCloseBox: (form: string) => void }} ViewEvents
 */

export class View {
    /**
     * @param {HTMLElement} stage
     * @param {ViewEvents} events
     */
    constructor(stage, events) {
        this.stage = stage;
        this.events = events;
        /** @type {Map<string, ShownWindow>} */
        this.windows = new Map();
        /** @type {Screen} */
        this.screen = { windows: [], ended: false };
        this.unit = 1;
        addEventListener('resize', () => this.layOut());
    }

    /** The window on top, where keys go; null when none is open. */
    top() {
        const list = this.screen.windows;
        return list.length ? list[list.length - 1] : null;
    }

    /** @param {Screen} screen */
    draw(screen) {
        this.screen = screen;
        const names = new Set(screen.windows.map((w) => w.name));
        for (const [name, shown] of this.windows) {
            if (!names.has(name)) {
                shown.element.remove();
                this.windows.delete(name);
            }
        }
        screen.windows.forEach((view, depth) => {
            let shown = this.windows.get(view.name);
            if (!shown) {
                shown = this.makeWindow(view);
                this.windows.set(view.name, shown);
            }
            shown.view = view;
            shown.element.style.zIndex = String(depth + 1);
            shown.element.classList.toggle('inactive', depth !== screen.windows.length - 1);
            shown.element.setAttribute('aria-label', view.caption);
            view.controls.forEach((control, order) => this.update(shown, control, order));
        });
        if (screen.windows.length) document.title = screen.windows[screen.windows.length - 1].caption;
        this.layOut();
    }

    /** @param {WindowView} view @returns {ShownWindow} */
    makeWindow(view) {
        const element = document.createElement('section');
        element.className = 'window';
        element.dataset.form = view.name;
        element.setAttribute('role', 'dialog');
        this.stage.append(element);
        return { element, controls: new Map(), view };
    }

    /**
     * @param {ShownWindow} shown
     * @param {ControlView} c
     * @param {number} order
     */
    update(shown, c, order) {
        let element = shown.controls.get(c.name);
        if (!element) {
            element = this.makeControl(shown.view.name, c);
            shown.controls.set(c.name, element);
            shown.element.append(element);
        }
        const w = shown.view;
        element.style.left = `${(100 * c.left) / w.width}%`;
        element.style.top = `${(100 * c.top) / w.height}%`;
        element.style.width = `${(100 * c.width) / w.width}%`;
        element.style.height = `${(100 * c.height) / w.height}%`;
        element.style.zIndex = String(order);
        element.hidden = !c.visible;
        element.classList.toggle('disabled', !c.enabled);
        element.classList.toggle('hand', c.hand && c.enabled);
        element.dataset.tooltip = c.tooltip;
        if (c.tooltip) element.title = c.tooltip;
        else element.removeAttribute('title');
        if (c.font) element.style.fontFamily = `"${c.font}", "Noto Sans CJK SC", sans-serif`;
        const text = c.text.replace(/\r\n/g, '\n');
        switch (c.kind) {
            case 'button':
                /** @type {HTMLButtonElement} */ (element).disabled = !c.enabled;
                setText(element, text);
                break;
            case 'option':
                element.classList.toggle('checked', c.value);
                element.setAttribute('aria-checked', String(c.value));
                element.setAttribute('aria-disabled', String(!c.enabled));
                setText(/** @type {HTMLElement} */ (element.firstElementChild), text);
                break;
            case 'frame':
                setText(/** @type {HTMLElement} */ (element.firstElementChild), text);
                break;
            case 'label':
                element.classList.toggle('one-line', c.height <= 20 * twipsPerPixel);
                setText(element, text);
                break;
            case 'textbox':
                element.classList.toggle('short', c.height < 40 * twipsPerPixel);
                if (element.textContent !== text) {
                    element.textContent = text;
                    element.scrollTop = 0;
                }
                break;
            default:
                element.classList.toggle('framed', c.kind === 'picturebox' && c.border);
                const label = c.description || c.tooltip;
                if (label) element.setAttribute('aria-label', label);
                setPicture(element, c.picture ? `pictures/${w.name}/${c.picture}.svg` : '');
        }
    }

    /** @param {string} form @param {ControlView} c @returns {HTMLElement} */
    makeControl(form, c) {
        /** @type {HTMLElement} */
        let element;
        if (c.kind === 'button') {
            element = document.createElement('button');
            /** @type {HTMLButtonElement} */ (element).type = 'button';
        } else {
            element = document.createElement('div');
            if (c.kind === 'option' || c.kind === 'frame') element.append(document.createElement('span'));
            if (c.kind === 'option') element.setAttribute('role', 'radio');
            if (c.kind === 'textbox') element.setAttribute('role', 'log');
            if (c.kind === 'image' || c.kind === 'picturebox') element.setAttribute('role', 'img');
        }
        element.className = `control ${c.kind}`;
        element.dataset.control = c.name;
        if (c.kind !== 'frame' && c.kind !== 'label') {
            element.addEventListener('click', (event) => {
                event.stopPropagation();
                this.events.onClick(form, c.name);
            });
        }
        return element;
    }

    /** Scales every window to fit the browser window, centred. */
    layOut() {
        const windows = this.screen.windows;
        if (!windows.length) return;
        const widest = Math.max(...windows.map((w) => w.width / twipsPerPixel));
        const tallest = Math.max(...windows.map((w) => w.height / twipsPerPixel));
        const unit = Math.min(innerWidth / widest, innerHeight / tallest);
        this.unit = unit;
        document.documentElement.style.setProperty('--u', `${unit}px`);
        for (const { element, view } of this.windows.values()) {
            const width = (view.width / twipsPerPixel) * unit;
            const height = (view.height / twipsPerPixel) * unit;
            element.style.width = `${width}px`;
            element.style.height = `${height}px`;
            element.style.left = `${(innerWidth - width) / 2}px`;
            element.style.top = `${(innerHeight - height) / 2}px`;
        }
    }

    /** The element of a control of an open window. */
    element(/** @type {string} */ form, /** @type {string} */ control) {
        return this.windows.get(form)?.controls.get(control) ?? null;
    }
}

/** @param {HTMLElement} element @param {string} text */
function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
}

/** @param {HTMLElement} element @param {string} file */
function setPicture(element, file) {
    let img = /** @type {HTMLImageElement | null} */ (element.querySelector('img'));
    if (!file) {
        img?.remove();
        return;
    }
    if (!img) {
        img = document.createElement('img');
        img.className = 'picture';
        img.alt = '';
        img.draggable = false;
        element.append(img);
    }
    if (img.getAttribute('src') !== file) img.src = file;
}
