// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the game, draws it, and turns the browser's clock, keys,
// clicks and taps into the game's events, one call at a time.

import * as game from './game.js';
import { enqueue, idle } from './queue.js';
import { View } from './view.js';
import { addButton, askText, boxOpen, openBox, tell } from './boxes.js';
import { Sound, playable } from './sound.js';
import { Saves } from './saves.js';
import { loadSettings, saveSettings } from './settings.js';
import { asksQuestion, continueButton, messagePanel } from './roles.js';
import { Focus, pressable } from './focus.js';
import { Speech } from './speech.js';
import { TextScript, chosenScript } from './script.js';

const gameTitle = '纸鸢时光3.0';
const keyEnter = 13;
const keyEscape = 27;
const keyF1 = 112;
const skipPeriodMs = 50;
const longPressMs = 500;
// A longer gap between two frames means the page was held (a suspended
// machine, a tab brought back): the game holds with it instead of racing to
// catch up.
const longestStepMs = 1000;

const settings = loadSettings();
const sound = new Sound(settings);
const saves = new Saves();
const stage = /** @type {HTMLElement} */ (document.getElementById('stage'));
const textScript = new TextScript();
const speech = new Speech();
const view = new View(stage, { onClick: click, onCloseBox: closeBox }, textScript);
const focus = new Focus(view, (c) => {
    if (settings.readAloud && pressable(c))
        speech.say(textScript.text(c.text || c.tooltip || c.description), textScript.traditional);
});
/** @type {string[]} */
const history = [];
let lastPanelText = '';
let autoOn = false;
/** @type {ReturnType<typeof setTimeout> | undefined} */
let autoTimer;
/** @type {ReturnType<typeof setInterval> | undefined} */
let skipTimer;

/** @param {string} json */
const drawScreen = (json) => view.draw(JSON.parse(json));

/** @type {import('./game.js').Page} */
const page = {
    draw: drawScreen,
    async ask(screen, title, prompt, defaultText) {
        drawScreen(screen);
        return askText(title, prompt, defaultText);
    },
    async messageBox(screen, text) {
        drawScreen(screen);
        stopSkip();
        await tell(gameTitle, text);
    },
    media: (action) => sound.act(action),
};

/**
 * One event for the game, queued behind the others; then the screen is drawn
 * again and a fresh save goes to the browser's storage.
 * @param {() => Promise<unknown>} event
 */
function send(event) {
    return enqueue(async () => {
        const result = await event();
        refresh();
        await saves.keepIfSaved();
        return result;
    });
}

/**
 * The timers due in `step` ms; the screen is drawn again only when they changed it.
 * @param {number} step
 */
function tick(step) {
    return enqueue(async () => {
        if (await game.advance(step)) refresh();
    });
}

function refresh() {
    const screen = game.view();
    view.draw(screen);
    const panel = messagePanel(view.windows.get('Form4')?.view ?? null);
    if (panel && panel.text !== lastPanelText) {
        lastPanelText = panel.text;
        if (panel.text.trim()) {
            history.push(panel.text.replace(/\r\n/g, '\n'));
            if (history.length > 300) history.shift();
            speak(panel.text);
        }
    }
    if (screen.ended) stopSkip();
}

/** @param {string} form @param {string} control */
function click(form, control) {
    sound.unlock();
    focus.clear();
    send(() => game.click(form, control));
}

/** @param {string} form */
function closeBox(form) {
    send(() => game.closeBox(form));
}

/** @param {number} code */
function key(code) {
    const top = view.top();
    if (top) send(() => game.key(top.name, code));
}

// The timers run on the browser's clock; a hidden tab or an open box holds them.
// Time that passed while a call was still running is handed over with the
// next frame, so no tick is lost while the tab is visible; an open box holds
// the game as it does on the desktop.
let lastFrame = performance.now();
let owedMs = 0;
function frame(/** @type {number} */ now) {
    const step = now - lastFrame;
    lastFrame = now;
    if (step > 0 && step <= longestStepMs && !boxOpen() && !view.screen.ended) owedMs += step;
    if (owedMs > 0 && idle() && !boxOpen()) {
        tick(owedMs);
        owedMs = 0;
    }
    requestAnimationFrame(frame);
}

// Skip and auto-advance press 继续 as a click on it would.
/** @returns {import('./game.js').WindowView | null} */
function storyWindow() {
    const top = view.top();
    return top && continueButton(top) ? top : null;
}

function canAdvance() {
    const window = storyWindow();
    if (!window || boxOpen() || asksQuestion(window)) return false;
    const next = continueButton(window);
    return Boolean(next && next.visible && next.enabled);
}

function pressContinue() {
    const window = storyWindow();
    const next = window && continueButton(window);
    if (window && next) click(window.name, next.name);
}

function startSkip() {
    if (skipTimer !== undefined) return;
    skipTimer = setInterval(() => {
        if (!idle()) return;
        if (canAdvance()) pressContinue();
        else stopSkip();
    }, skipPeriodMs);
}

function stopSkip() {
    clearInterval(skipTimer);
    skipTimer = undefined;
}

function setAuto(/** @type {boolean} */ on) {
    autoOn = on;
    clearTimeout(autoTimer);
    if (on) scheduleAuto();
    showNotice(on ? '自动前进:开' : '自动前进:关', 1500);
}

function scheduleAuto() {
    const characters = lastPanelText.replace(/\s/g, '').length;
    const delay = ((1500 + 60 * characters) * settings.autoPace) / 2000;
    autoTimer = setTimeout(() => {
        if (!autoOn) return;
        if (!canAdvance()) {
            setAuto(false);
            return;
        }
        pressContinue();
        scheduleAuto();
    }, delay);
}

/** @param {string} text */
function speak(text) {
    if (settings.readAloud) speech.say(textScript.text(text), textScript.traditional);
}

/** @type {Promise<unknown>} */
let scriptShown = Promise.resolve();
/** Shows the texts in the script the settings and the browser's languages ask for, one choice after the other. */
function showChosenScript() {
    scriptShown = scriptShown.then(() =>
        textScript.show(chosenScript(settings.script, navigator.languages ?? [])),
    );
    return scriptShown;
}

/** @param {string} text @param {number} ms */
function showNotice(text, ms) {
    const notice = /** @type {HTMLElement} */ (document.getElementById('notice'));
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(() => {
        if (notice.textContent === text) notice.hidden = true;
    }, ms);
}

function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen?.().catch(() => {});
}

function setMuted(/** @type {boolean} */ muted) {
    settings.muted = muted;
    saveSettings(settings);
    sound.setLevels(settings);
    showNotice(muted ? '声音:关' : '声音:开', 1500);
}

function openHistory() {
    stopSkip();
    openBox('历史消息', (body, buttons, close) => {
        body.classList.add('history');
        for (const text of history) {
            const p = document.createElement('p');
            p.textContent = text;
            body.append(p);
        }
        body.scrollTop = body.scrollHeight;
        const closeKeys = (/** @type {KeyboardEvent} */ event) => {
            if (event.key === 'Escape' || event.key === 'h' || event.key === 'H') {
                removeEventListener('keydown', closeKeys, true);
                event.stopPropagation();
                close();
            }
        };
        addEventListener('keydown', closeKeys, true);
        addButton(buttons, '关闭', () => {
            removeEventListener('keydown', closeKeys, true);
            close();
        });
    });
}

function openSettings() {
    stopSkip();
    openBox('设置', (body, buttons, close) => {
        /** @param {string} caption @param {HTMLElement} input */
        const row = (caption, input) => {
            const label = document.createElement('label');
            label.append(caption, input);
            body.append(label);
        };
        /** @param {'music' | 'effects'} which @param {string} caption */
        const slider = (which, caption) => {
            const input = document.createElement('input');
            input.type = 'range';
            input.min = '0';
            input.max = '100';
            input.value = String(settings[which]);
            input.addEventListener('input', () => {
                settings[which] = Number(input.value);
                saveSettings(settings);
                sound.setLevels(settings);
            });
            row(caption, input);
        };
        /** @param {'muted' | 'readAloud'} which @param {string} caption */
        const check = (which, caption) => {
            const input = document.createElement('input');
            input.type = 'checkbox';
            input.checked = settings[which];
            input.addEventListener('change', () => {
                settings[which] = input.checked;
                saveSettings(settings);
                sound.setLevels(settings);
            });
            row(caption, input);
        };
        slider('music', '音乐音量');
        slider('effects', '音效音量');
        check('muted', '静音 (M)');
        const pace = document.createElement('input');
        pace.type = 'range';
        pace.min = '500';
        pace.max = '6000';
        pace.step = '250';
        pace.value = String(settings.autoPace);
        pace.addEventListener('input', () => {
            settings.autoPace = Number(pace.value);
            saveSettings(settings);
        });
        row('自动前进的间隔 (A)', pace);
        check('readAloud', '朗读消息');
        // Without a voice, read-aloud cannot be switched on, and says why.
        const readAloud = /** @type {HTMLInputElement} */ (body.lastElementChild?.querySelector('input'));
        const why = document.createElement('small');
        const showVoices = () => {
            const reason = speech.whyNot();
            readAloud.disabled = Boolean(reason);
            why.textContent = reason;
            why.hidden = !reason;
        };
        readAloud.after(why);
        showVoices();
        speech.onVoicesChanged(showVoices);
        const script = document.createElement('select');
        for (const [value, caption] of [
            ['follow-system', '跟随浏览器的语言'],
            ['simplified', '简体中文'],
            ['traditional', '繁體中文'],
        ]) {
            const option = document.createElement('option');
            option.value = value;
            option.textContent = caption;
            script.append(option);
        }
        script.value = settings.script;
        script.addEventListener('change', () => {
            settings.script = /** @type {import('./script.js').ScriptChoice} */ (script.value);
            saveSettings(settings);
            showChosenScript();
        });
        row('文字', script);
        const saveRow = document.createElement('div');
        addButton(saveRow, '导出存档', () => enqueue(() => saves.exportFile()));
        const upload = document.createElement('input');
        upload.type = 'file';
        upload.hidden = true;
        upload.addEventListener('change', () => {
            const file = upload.files?.[0];
            if (file) enqueue(() => saves.importFile(file));
            close();
        });
        addButton(saveRow, '导入存档', () => upload.click());
        addButton(saveRow, '全屏 (F11)', toggleFullscreen);
        saveRow.append(upload);
        body.append(saveRow);
        const help = document.createElement('p');
        help.textContent =
            '按键:Enter 或空格 继续;Tab 选择按钮;按住 Ctrl 快进;A 自动前进;H 或 PageUp 历史消息;M 声音开关;F11 全屏。触摸屏:轻点即点击,长按显示物品的名字。光盘上的片头和片尾动画只能在电脑版游戏中播放。';
        body.append(help);
        addButton(buttons, '关闭', close);
    });
}

addEventListener('keydown', (event) => {
    sound.unlock();
    if (boxOpen()) return;
    const top = view.top();
    if (event.key === 'Control') {
        if (!event.repeat) startSkip();
        return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    switch (event.key) {
        case 'Enter':
            key(keyEnter);
            break;
        case ' ': {
            const chosen = focus.current();
            if (top && chosen && pressable(chosen)) click(top.name, chosen.name);
            else key(keyEnter);
            break;
        }
        case 'Tab':
            focus.move(!event.shiftKey);
            break;
        case 'Escape':
            if (focus.current()) focus.clear();
            else key(keyEscape);
            break;
        case 'F11':
            toggleFullscreen();
            break;
        case 'F1':
            openSettings();
            break;
        case 'a':
        case 'A':
            setAuto(!autoOn);
            break;
        case 'h':
        case 'H':
        case 'PageUp':
            openHistory();
            break;
        case 'm':
        case 'M':
            setMuted(!settings.muted);
            break;
        default:
            if (/^F([2-9]|1[0-2])$/.test(event.key)) key(keyF1 + Number(event.key.slice(1)) - 1);
            else return;
    }
    event.preventDefault();
});
addEventListener('keyup', (event) => {
    if (event.key === 'Control') stopSkip();
});
addEventListener('blur', stopSkip);
addEventListener('pointerdown', () => sound.unlock(), { capture: true });
addEventListener('contextmenu', (event) => {
    event.preventDefault();
    openSettings();
});
document.addEventListener('visibilitychange', () => {
    lastFrame = performance.now();
    if (document.hidden) stopSkip();
});
/** @type {HTMLElement} */ (document.getElementById('settings-button')).addEventListener(
    'click',
    openSettings,
);

// A long press shows what the pointer rests on, where no pointer hovers.
/** @type {ReturnType<typeof setTimeout> | undefined} */
let pressTimer;
// A long press shows the name; the tap that ends it clicks nothing.
let pressShown = false;
stage.addEventListener(
    'click',
    (event) => {
        if (!pressShown) return;
        pressShown = false;
        event.stopPropagation();
        event.preventDefault();
    },
    { capture: true },
);
stage.addEventListener('pointerdown', (event) => {
    if (event.pointerType === 'mouse') return;
    const target = /** @type {HTMLElement} */ (event.target).closest('[data-tooltip]');
    const text = target instanceof HTMLElement ? target.dataset.tooltip : '';
    clearTimeout(pressTimer);
    pressShown = false;
    if (!text) return;
    pressTimer = setTimeout(() => {
        pressShown = true;
        const tip = /** @type {HTMLElement} */ (document.getElementById('tip'));
        tip.textContent = text;
        tip.style.left = `${Math.min(event.clientX, innerWidth - 120)}px`;
        tip.style.top = `${Math.max(event.clientY - 40, 4)}px`;
        tip.hidden = false;
        setTimeout(() => (tip.hidden = true), 2000);
    }, longPressMs);
});
for (const type of ['pointerup', 'pointercancel', 'pointermove']) {
    stage.addEventListener(type, (event) => {
        if (type !== 'pointermove' || Math.abs(/** @type {PointerEvent} */ (event).movementX) > 8)
            clearTimeout(pressTimer);
    });
}

async function boot() {
    await game.load(page);
    // The sounds the page can play, where the game's media rules look for them.
    const { FS } = game.fileSystem();
    FS.mkdir('/media');
    for (const file of Object.keys(playable)) FS.writeFile(`/media/${file}`, '');
    await saves.open();
    // ?seed=N plays the same game every time, for tests and bug reports.
    const seed = Number(new URLSearchParams(location.search).get('seed') ?? 0);
    await send(() => game.start(Number.isInteger(seed) ? seed : 0));
    requestAnimationFrame(frame);
    // The first window is up; Traditional characters come when they are fetched.
    textScript.onChange(() => view.redraw());
    textScript.watch(
        document.body,
        (node) => node === stage || (node instanceof Element && node.id === 'tip'),
    );
    addEventListener('languagechange', showChosenScript);
    showChosenScript();
    await saves.warnIfFleeting();
}

boot().catch((error) => {
    console.error(error);
    stage.textContent = '游戏没有能够载入:' + String(error);
    stage.style.color = '#fff';
});
