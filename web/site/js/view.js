// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's windows from the screen the module hands out: one element
// per control, placed by its design rectangle (twips, 15 to a design pixel)
// and scaled so that the windows fit the browser window. A screen reader gets
// from each control what the desktop's gives it: buttons, pictures that can
// be pressed as buttons, the others as images with their description, the
// answers as radio buttons in a group, frames as groups of their controls,
// each window a region named after its title and description; a control out
// of sight under another one is out of its reach, as it is out of the
// keyboard's. Every text is shown in the script the player reads. On a
// phone a window of several parts is arranged by its parts instead (see
// layout.js): the scene keeps its design inside its own box, the panel and
// the commands flow in large type and finger-sized buttons.

import { arrange, hasRegions, phoneScreen, sceneBox } from './layout.js';

/** @typedef {import('./game.js').Screen} Screen */
/** @typedef {import('./game.js').WindowView} WindowView */
/** @typedef {import('./game.js').ControlView} ControlView */
/** @typedef {{ text: (text: string) => string, traditional: boolean }} Shown */
/** @typedef {import('./layout.js').Box} Box */

const twipsPerPixel = 15;
// The smallest a caption is drawn to fit its control, as a share of the
// window's type size: smaller than that, the shorter form is drawn instead.
const captionFloor = 0.75;
/** @type {Set<string> | null} */
let englishDrawings = null;
/**
 * The pictures whose words a player must read, drawn again in English: the
 * site's build lists them into the page from the drawings it finds.
 */
export function englishPictures() {
    englishDrawings ??= new Set(JSON.parse(document.getElementById('english-pictures')?.textContent || '[]'));
    return englishDrawings;
}
const simplifiedFamily = 'Noto Sans CJK SC';
const traditionalFamily = 'Noto Sans CJK TC';
/** @type {Shown} */
const asWritten = { text: (text) => text, traditional: false };

/**
 * @typedef {{
 *   element: HTMLElement, controls: Map<string, HTMLElement>, view: WindowView, answers: HTMLElement,
 *   regions: Map<string, HTMLElement>, arranged: boolean, scene: Box | null
 * }} ShownWindow
 * @typedef {{ onClick: (form: string, control: string) => void, onCloseBox: (form: string) => void }} ViewEvents
 */

export class View {
    /**
     * @param {HTMLElement} stage
     * @param {ViewEvents} events
     * @param {Shown} [shown] the script texts are shown in
     */
    constructor(stage, events, shown = asWritten) {
        this.stage = stage;
        this.events = events;
        this.shown = shown;
        // The story's new texts, for screen readers wherever their focus is.
        this.live = document.createElement('div');
        this.live.className = 'live';
        this.live.setAttribute('role', 'status');
        this.live.setAttribute('aria-live', 'polite');
        stage.append(this.live);
        this.lastStory = '';
        /**
         * The Chinese a learner reads under the panel's English text; the
         * empty text for none.
         * @type {(text: string) => string}
         */
        this.originalOf = () => '';
        /** @type {Map<string, ShownWindow>} */
        this.windows = new Map();
        /** @type {Screen} */
        this.screen = { windows: [], ended: false };
        this.unit = 1;
        // Whether the screen is a phone's: its windows of several parts are arranged by them.
        this.phone = false;
        addEventListener('resize', () => {
            if (this.phone !== this.phoneNow()) this.redraw();
            else this.layOut();
        });
    }

    phoneNow() {
        return phoneScreen(this.stage.clientWidth || innerWidth, this.stage.clientHeight || innerHeight);
    }

    /** The window on top, where keys go; null when none is open. */
    top() {
        const list = this.screen.windows;
        return list.length ? list[list.length - 1] : null;
    }

    /** @param {Screen} screen */
    draw(screen) {
        this.screen = screen;
        this.phone = this.phoneNow();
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
            shown.arranged = this.phone && hasRegions(view);
            shown.scene = sceneBox(view);
            shown.element.classList.toggle('regions', shown.arranged);
            shown.element.style.zIndex = String(depth + 1);
            const inactive = depth !== screen.windows.length - 1;
            shown.element.classList.toggle('inactive', inactive);
            // A window under another one is out of reach, as on the desktop.
            shown.element.inert = inactive;
            const name = [view.caption, view.description].filter(Boolean).join(' ');
            setAttribute(shown.element, 'aria-label', this.shown.text(name));
            view.controls.forEach((control, order) => this.update(shown, control, order));
            this.group(shown);
        });
        if (screen.windows.length)
            document.title = this.shown.text(screen.windows[screen.windows.length - 1].caption);
        this.layOut();
    }

    /** Draws the same screen again: the script changed. */
    redraw() {
        this.draw(this.screen);
    }

    /**
     * Frames hold their controls and the answers make one group for a screen
     * reader, though all are placed on the window.
     * @param {ShownWindow} shown
     */
    group(shown) {
        const controls = shown.view.controls;
        controls.forEach((c, place) => {
            if (c.kind !== 'frame') return;
            const held = controls.filter((inner) => inner.container === place);
            const frame = shown.controls.get(c.name);
            if (frame) setAttribute(frame, 'aria-owns', held.map((inner) => this.id(shown, inner)).join(' '));
        });
        const answers = controls.filter((c) => c.kind === 'option' && c.container < 0);
        shown.answers.hidden = !answers.some((c) => c.visible);
        setAttribute(shown.answers, 'aria-owns', answers.map((c) => this.id(shown, c)).join(' '));
        setAttribute(shown.answers, 'aria-label', answers.map((c) => this.shown.text(c.text)).join('/'));
    }

    /** @param {ShownWindow} shown @param {ControlView} c */
    id(shown, c) {
        return `${shown.view.name}-${c.name}`;
    }

    /** @param {WindowView} view @returns {ShownWindow} */
    makeWindow(view) {
        const element = document.createElement('section');
        element.className = 'window';
        element.dataset.form = view.name;
        element.setAttribute('role', 'region');
        this.stage.append(element);
        const answers = document.createElement('div');
        answers.className = 'answers';
        answers.setAttribute('role', 'radiogroup');
        element.append(answers);
        return {
            element,
            controls: new Map(),
            view,
            answers,
            regions: new Map(),
            arranged: false,
            scene: null,
        };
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
            element.id = this.id(shown, c);
            shown.controls.set(c.name, element);
            shown.element.append(element);
        }
        const w = shown.view;
        const shownText = (/** @type {string} */ text) => this.shown.text(text);
        // Placed in the window, or in the scene's own box when the window is arranged by its parts.
        const inScene = shown.arranged && c.region === 'scene' ? shown.scene : null;
        const frame = inScene ?? { left: 0, top: 0, width: w.width, height: w.height };
        element.style.left = `${(100 * (c.left - frame.left)) / frame.width}%`;
        element.style.top = `${(100 * (c.top - frame.top)) / frame.height}%`;
        element.style.width = `${(100 * c.width) / frame.width}%`;
        element.style.height = `${(100 * c.height) / frame.height}%`;
        element.style.zIndex = String(order);
        element.dataset.region = c.region;
        this.adopt(shown, c, element);
        element.hidden = !c.visible;
        element.classList.toggle('disabled', !c.enabled);
        element.classList.toggle('hand', c.hand && c.enabled);
        // Out of sight under another control: out of reach too.
        if (c.covered) element.setAttribute('aria-hidden', 'true');
        else element.removeAttribute('aria-hidden');
        const tooltip = shownText(c.tooltip);
        element.dataset.tooltip = tooltip;
        if (tooltip) element.title = tooltip;
        else element.removeAttribute('title');
        const family = this.shown.traditional && c.font === simplifiedFamily ? traditionalFamily : c.font;
        if (family)
            element.style.fontFamily = `"${family}", "${this.shown.traditional ? traditionalFamily : simplifiedFamily}", sans-serif`;
        const text = shownText(c.text.replace(/\r\n/g, '\n'));
        const shorter = c.short ? shownText(c.short) : '';
        const description = shownText(c.description);
        switch (c.kind) {
            case 'button':
                /** @type {HTMLButtonElement} */ (element).disabled = !c.enabled;
                setCaption(element, element, text, shorter);
                // The whole words for a screen reader where fewer are drawn.
                setLabel(element, text.trim() ? (shorter ? text : '') : description || tooltip);
                break;
            case 'option':
                element.classList.toggle('checked', c.value);
                element.setAttribute('aria-checked', String(c.value));
                element.setAttribute('aria-disabled', String(!c.enabled));
                setCaption(element, /** @type {HTMLElement} */ (element.firstElementChild), text, shorter);
                setLabel(element, text.trim() ? (shorter ? text : '') : description);
                break;
            case 'frame':
                setCaption(element, /** @type {HTMLElement} */ (element.firstElementChild), text, shorter);
                setLabel(element, text.trim() || description);
                break;
            case 'label':
                element.classList.toggle('one-line', c.height <= 20 * twipsPerPixel);
                setCaption(element, element, text, shorter);
                break;
            case 'textbox':
                element.classList.toggle('short', c.height < 40 * twipsPerPixel);
                // Named by the game's description, else by what it says, as on the desktop.
                setLabel(element, description || text.trim());
                const original = c.role === 'messages' ? this.originalOf(text) : '';
                if (element.dataset.text !== text || (element.dataset.original ?? '') !== original) {
                    element.textContent = text;
                    element.dataset.text = text;
                    element.dataset.original = original;
                    if (original) {
                        const under = document.createElement('span');
                        under.className = 'original';
                        under.lang = 'zh-CN';
                        under.textContent = original;
                        element.append(under);
                    }
                    element.scrollTop = 0;
                }
                showMoreBelow(element);
                if (c.role === 'messages' && text !== this.lastStory) {
                    this.lastStory = text;
                    this.live.textContent = text.replace(/\n/g, ' ');
                }
                break;
            default: {
                element.classList.toggle('framed', c.kind === 'picturebox' && c.border);
                // A picture that can be clicked is a button; one that shows
                // something is an image; a bare one is nothing to a reader.
                const label = tooltip || description;
                const role = c.hand ? 'button' : label ? 'img' : '';
                if (role) element.setAttribute('role', role);
                else element.removeAttribute('role');
                if (c.hand) element.setAttribute('aria-disabled', String(!c.enabled));
                else element.removeAttribute('aria-disabled');
                setLabel(element, role ? label : '');
                setPicture(element, c.picture ? pictureFile(w.name, c.picture) : '');
            }
        }
        // The keyboard reaches a control by the page's own order (Tab); the
        // panel's text can also be scrolled from it.
        element.tabIndex = c.kind === 'textbox' && c.visible && !c.covered ? 0 : -1;
    }

    /**
     * The element's parent: the window, or on a phone the part it belongs to
     * (a frame's controls stay in their frame, under its title).
     * @param {ShownWindow} shown
     * @param {ControlView} c
     * @param {HTMLElement} element
     */
    adopt(shown, c, element) {
        let parent = shown.element;
        if (shown.arranged && c.region) {
            const holder = c.container >= 0 ? shown.view.controls[c.container] : null;
            const frame = holder?.kind === 'frame' ? shown.controls.get(holder.name) : null;
            const pressed = c.kind === 'button' || c.kind === 'option';
            // The panel's answers and buttons make one row under its text.
            if (c.region === 'panel' && pressed) parent = this.region(shown, 'panel-row', 'panel');
            else parent = c.region !== 'scene' && frame ? frame : this.region(shown, c.region);
        }
        if (element.parentElement !== parent) parent.append(element);
    }

    /**
     * The box of one part of an arranged window, or of a row inside one.
     * @param {ShownWindow} shown @param {string} name @param {string} [inside]
     */
    region(shown, name, inside) {
        let box = shown.regions.get(name);
        if (!box) {
            box = document.createElement('div');
            box.className = inside ? name : `region ${name}`;
            shown.regions.set(name, box);
            (inside ? this.region(shown, inside) : shown.element).append(box);
        }
        return box;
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
            if (c.kind === 'frame') element.setAttribute('role', 'group');
            if (c.kind === 'textbox') {
                element.setAttribute('role', 'textbox');
                element.setAttribute('aria-readonly', 'true');
                element.setAttribute('aria-multiline', 'true');
            }
        }
        element.className = `control ${c.kind}`;
        if (c.kind === 'textbox') element.addEventListener('scroll', () => showMoreBelow(element));
        element.dataset.control = c.name;
        if (c.kind !== 'frame' && c.kind !== 'label') {
            element.addEventListener('click', (event) => {
                event.stopPropagation();
                this.events.onClick(form, c.name);
            });
        }
        return element;
    }

    /**
     * Scales every window to fit the stage, centred; on a phone a window of
     * several parts fills the stage, arranged by them.
     */
    layOut() {
        const stageWidth = this.stage.clientWidth || innerWidth;
        const stageHeight = this.stage.clientHeight || innerHeight;
        const shown = [...this.windows.values()];
        const scaled = shown.filter((w) => !w.arranged).map((w) => w.view);
        if (scaled.length) {
            const widest = Math.max(...scaled.map((w) => w.width / twipsPerPixel));
            const tallest = Math.max(...scaled.map((w) => w.height / twipsPerPixel));
            this.unit = Math.min(stageWidth / widest, stageHeight / tallest);
        } else {
            this.unit = 1;
        }
        document.documentElement.style.setProperty('--u', `${this.unit}px`);
        for (const each of shown) {
            const { element, view } = each;
            if (each.arranged) {
                this.arrangeWindow(each, stageWidth, stageHeight);
                continue;
            }
            const width = (view.width / twipsPerPixel) * this.unit;
            const height = (view.height / twipsPerPixel) * this.unit;
            Object.assign(element.style, {
                width: `${width}px`,
                height: `${height}px`,
                left: `${(stageWidth - width) / 2}px`,
                top: `${(stageHeight - height) / 2}px`,
                gridTemplateAreas: '',
                gridTemplateColumns: '',
                gridTemplateRows: '',
            });
            element.style.removeProperty('--u');
            element.classList.remove('portrait', 'landscape');
        }
        for (const box of this.stage.querySelectorAll('.textbox'))
            showMoreBelow(/** @type {HTMLElement} */ (box));
        for (const shown of this.windows.values()) {
            const shortened = new Set();
            for (const element of shown.controls.values())
                if (!element.hidden && fitCaption(element) && element.getAttribute('role') === 'radio')
                    shortened.add(element.parentElement);
            // Answers side by side read alike: when one of them only fits in
            // its short form ("Y"), its neighbours take theirs too ("N", not "No").
            for (const element of shown.controls.values()) {
                const caption = captions.get(element);
                if (element.getAttribute('role') !== 'radio' || !shortened.has(element.parentElement))
                    continue;
                if (!caption || caption.forms.length < 2) continue;
                caption.forms = caption.forms.slice(1);
                fitCaption(element);
            }
        }
    }

    /**
     * @param {ShownWindow} shown
     * @param {number} width
     * @param {number} height
     */
    arrangeWindow(shown, width, height) {
        const { element, view } = shown;
        // Inside the window's padding (8 px in style.css).
        const plan = arrange(view, width - 16, height - 16);
        Object.assign(element.style, {
            width: `${width}px`,
            height: `${height}px`,
            left: '0px',
            top: '0px',
            gridTemplateAreas: plan.areas,
            gridTemplateColumns: plan.columns,
            gridTemplateRows: plan.rows,
        });
        element.classList.toggle('portrait', plan.portrait);
        element.classList.toggle('landscape', !plan.portrait);
        if (plan.scene) {
            const scene = this.region(shown, 'scene');
            scene.style.width = `${plan.scene.width}px`;
            scene.style.height = `${plan.scene.height}px`;
            scene.style.setProperty('--u', `${plan.scene.unit}px`);
        }
        this.region(shown, 'panel').style.setProperty('--u', `${plan.panelUnit}px`);
        this.region(shown, 'commands').style.setProperty('--u', `${plan.commandsUnit}px`);
    }

    /** The element of a control of an open window. */
    element(/** @type {string} */ form, /** @type {string} */ control) {
        return this.windows.get(form)?.controls.get(control) ?? null;
    }
}

/** A text box with more to read below shows it. @param {HTMLElement} element */
function showMoreBelow(element) {
    element.classList.toggle(
        'more-below',
        element.scrollHeight - element.scrollTop - element.clientHeight > 1,
    );
}

/** @param {HTMLElement} element @param {string} text */
function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
}

/**
 * The words of a control and, where the game gives one, their shorter form
 * for a control too small for them; fitted when the window is laid out.
 * @type {WeakMap<HTMLElement, { holder: HTMLElement, forms: string[] }>}
 */
const captions = new WeakMap();

/**
 * @param {HTMLElement} control the control the words must stay inside
 * @param {HTMLElement} holder the element that holds them: the control, or its title's or answer's span
 * @param {string} text
 * @param {string} shorter
 */
function setCaption(control, holder, text, shorter) {
    const forms = shorter && shorter !== text ? [text, shorter] : [text];
    const known = captions.get(control);
    if (known && known.forms.join('\n') === forms.join('\n') && forms.includes(holder.textContent ?? ''))
        return;
    captions.set(control, { holder, forms });
    holder.style.fontSize = '';
    control.classList.remove('wrapped');
    setText(holder, text);
}

/**
 * Whether the words stay inside the control: none beyond its sides (a
 * centred caption spills over both), no lines below its bottom.
 * @param {HTMLElement} control @param {HTMLElement} holder
 */
function wordsFit(control, holder) {
    if (!holder.textContent) return true;
    const range = document.createRange();
    range.selectNodeContents(holder);
    const words = range.getBoundingClientRect();
    const box = control.getBoundingClientRect();
    const style = getComputedStyle(control);
    // A frame's title sits on its border, from its outer edge.
    const onBorder = control.classList.contains('frame');
    const left = box.left + (onBorder ? 0 : parseFloat(style.borderLeftWidth));
    const right = box.right - (onBorder ? 0 : parseFloat(style.borderRightWidth));
    const sideways = words.left >= left - 0.5 && words.right <= right + 0.5;
    return sideways && control.scrollHeight <= control.clientHeight + 1;
}

/**
 * Draws a control's words so that they fit it: as they are where they do;
 * else on more lines, broken at spaces, where the control is tall enough
 * (a label of one line keeps to one); else smaller, down to the floor; else
 * the same in the shorter form. Nothing fits: the shortest form at the floor.
 * Whether a shorter form was drawn.
 * @param {HTMLElement} control
 * @returns {boolean}
 */
function fitCaption(control) {
    const caption = captions.get(control);
    if (!caption) return false;
    const { holder, forms } = caption;
    const shortened = () => forms.length > 1 && holder.textContent !== forms[0];
    const drawnWhole =
        holder.textContent === forms[0] && !holder.style.fontSize && !control.classList.contains('wrapped');
    if (drawnWhole && wordsFit(control, holder)) return false;
    /** @param {string} form @param {number} size @param {boolean} wrapped @param {boolean} [tight] */
    const drawIn = (form, size, wrapped, tight = false) => {
        setText(holder, form);
        holder.style.fontSize = size ? `${size}px` : '';
        holder.style.lineHeight = tight ? '1' : '';
        control.classList.toggle('wrapped', wrapped);
    };
    drawIn(forms[0], 0, false);
    if (wordsFit(control, holder)) return false;
    const designed = parseFloat(getComputedStyle(holder).fontSize);
    // A phone's parts keep their text readable: 14 px at least.
    const least = Math.max(designed * captionFloor, control.closest('.regions') ? Math.min(designed, 14) : 0);
    const oneLine = control.classList.contains('one-line');
    for (const form of forms)
        for (let share = 1; share >= captionFloor - 1e-6; share -= 0.05) {
            const size = Math.max(designed * share, least);
            drawIn(form, size, false);
            if (wordsFit(control, holder)) return shortened();
            if (oneLine || !form.includes(' ')) continue;
            drawIn(form, size, true);
            if (wordsFit(control, holder)) return shortened();
        }
    // Last, one line without the room a line keeps above and below its
    // letters: a phone's 14 px in a box drawn for smaller type.
    drawIn(forms[forms.length - 1], least, false, true);
    return shortened();
}

/** The picture of a control, in English where it has words a player must read. @param {string} form @param {string} name */
function pictureFile(form, name) {
    const english =
        document.documentElement.lang.startsWith('en') && englishPictures().has(`${form}/${name}`);
    return `pictures/${form}/${name}${english ? '.en' : ''}.svg`;
}

/** A name for a screen reader where the control shows none; empty: none. @param {HTMLElement} element @param {string} label */
function setLabel(element, label) {
    if (label) setAttribute(element, 'aria-label', label);
    else element.removeAttribute('aria-label');
}

/** Written only when it changes: the screen is drawn again at every change. @param {Element} element @param {string} name @param {string} value */
function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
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
