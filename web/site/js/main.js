// SPDX-License-Identifier: GPL-3.0-or-later
// The page: loads the game, draws it, and turns the browser's clock, keys,
// clicks and taps into the game's events, one call at a time.

import * as game from './game.js';
import { enqueue, idle } from './queue.js';
import { View } from './view.js';
import { addButton, askText, boxOpen, openBox, tell } from './boxes.js';
import { Sound, playable } from './sound.js';
import { Saves } from './saves.js';
import { fillSettings } from './settings.js';
import { openSaveManager } from './save_manager.js';
import { offerSaveFromAddress } from './save_code.js';
import { showAlbum } from './album.js';
import { Focus, pressable } from './focus.js';
import { watchPads } from './pad.js';
import { Speech } from './speech.js';
import { TextScript, chosenScript } from './script.js';
import { Lasting } from './lasting.js';
import { T, gameTitle, learnWords, pageLanguage, showLanguage } from './words.js';

const keyEnter = 13;
const keyEscape = 27;
const keyF1 = 112;
const longPressMs = 500;
// A swipe to the right steps back: this far, mostly sideways, this quickly.
const swipeMinPx = 60;
const swipeMaxMs = 800;
// Ctrl is also the first key of Ctrl+Z and the others.
const skipHoldMs = 250;
// A longer gap between two frames means the page was held (a suspended
// machine, a tab brought back): the game holds with it instead of racing to
// catch up.
const longestStepMs = 1000;

const saves = new Saves();
const lasting = new Lasting(navigator.storage);
const stage = /** @type {HTMLElement} */ (document.getElementById('stage'));
const textScript = new TextScript();
const speech = new Speech();
const view = new View(stage, { onClick: click, onCloseBox: closeBox }, textScript);
const focus = new Focus(view, (c) => {
    if (play?.settings.readAloud && pressable(c))
        speech.say(textScript.text(c.text || c.tooltip || c.description), speechLanguage());
});
/** The voice the texts are read in: English, or the Chinese of the script shown. */
const speechLanguage = () => (pageLanguage() === 'en' ? 'en' : textScript.traditional ? 'zh-TW' : 'zh-CN');
/** @param {import('./game.js').Settings} s */
const levels = (s) => ({ music: s.musicVolume, effects: s.effectsVolume, muted: s.muted });
/** What the module says is around the game; read again after every call. @type {import('./game.js').PlayState | null} */
let play = null;
const sound = new Sound({ music: 100, effects: 100, muted: false });
/** @type {import('./game.js').Action[]} */
let actionTable = [];
/** @type {ReturnType<typeof setTimeout> | undefined} */
let skipHold;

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
        // Runs once the box is closed: a skip stops at what the box said.
        enqueue(() => game.action('stopSkip'));
        await tell(gameTitle(), text);
    },
    media: (action) => sound.act(action),
};

/**
 * One event for the game, queued behind the others; then the screen is drawn
 * again and whatever the game wrote goes to the browser's storage.
 * @template T
 * @param {() => Promise<T>} event
 */
function send(event) {
    return enqueue(async () => {
        const result = await event();
        refresh();
        await saves.keepIfWritten();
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
        await saves.keepIfWritten();
    });
}

function refresh() {
    const before = play;
    // The state first: the panel's Chinese under the English comes from it.
    play = game.playState();
    view.draw(game.view());
    if (
        !before ||
        before.settings.musicVolume !== play.settings.musicVolume ||
        before.settings.effectsVolume !== play.settings.effectsVolume ||
        before.settings.muted !== play.settings.muted
    )
        sound.setLevels(levels(play.settings));
    if (before && play.textsShown !== before.textsShown) speak(play.lastText);
    lasting.saw(play.gamesSaved);
    if (before && (play.settings.script !== before.settings.script || play.language !== before.language))
        showChosenScript();
    if (before && play.auto !== before.auto)
        showNotice(
            play.auto ? T('page.notice.auto_on', '自动前进:开') : T('page.notice.auto_off', '自动前进:关'),
            1500,
        );
    if (before && before.settings.muted !== play.settings.muted)
        showNotice(
            play.settings.muted
                ? T('page.notice.sound_off', '声音:关')
                : T('page.notice.sound_on', '声音:开'),
            1500,
        );
    if (before && before.settings.showOriginal !== play.settings.showOriginal) {
        view.redraw();
        showToolbar();
    }
    document.body.classList.toggle('skipping', play.skipping);
    document.body.classList.toggle('auto', play.auto);
    for (const [id, on] of [
        ['auto-button', play.auto],
        ['skip-button', play.skipping],
    ])
        document.getElementById(String(id))?.setAttribute('aria-pressed', String(on));
    for (const [id, can] of [
        ['step-back', play.canStepBack],
        ['step-forward', play.canStepForward],
    ]) {
        const button = /** @type {HTMLButtonElement} */ (document.getElementById(String(id)));
        button.disabled = !can;
        button.hidden = !play.settings.stepBack;
    }
    if (view.screen.ended) showEnded();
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

// The timers run on the browser's clock, and skip and auto-advance with
// them; a hidden tab or an open box holds them.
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

/**
 * One of the player's actions: the module's own, or one the page carries out.
 * @param {string} name
 */
function perform(name) {
    const entry = actionTable.find((a) => a.name === name);
    if (!entry) return;
    if (!entry.page) {
        send(() => game.action(name));
        return;
    }
    const top = view.top();
    switch (name) {
        // The game's own Enter, or a press of the control chosen with Tab.
        case 'continue': {
            const chosen = focus.current();
            if (top && chosen && pressable(chosen)) click(top.name, chosen.name);
            else key(keyEnter);
            return;
        }
        case 'nextControl':
        case 'previousControl': {
            focus.move(name === 'nextControl');
            return;
        }
        case 'mute':
            if (play) setSetting('muted', String(!play.settings.muted));
            return;
        case 'fullscreen':
            toggleFullscreen();
            return;
        case 'showOriginal':
            if (play && pageLanguage() === 'en')
                setSetting('showOriginal', String(!play.settings.showOriginal));
            return;
    }
    send(() => game.action('stopSkip'));
    if (name === 'history') openHistory();
    else if (name === 'settings') openSettings();
    else if (name === 'saveManager') openSaves();
    else if (name === 'album') enqueue(async () => game.album()).then(showAlbum);
}

/** @param {string} name @param {string} value */
const setSetting = (name, value) => send(async () => game.setSetting(name, value));

/**
 * The key as the action table writes it: "Ctrl+Shift+Z", "Backspace", "Space", "A".
 * @param {KeyboardEvent} event
 */
function keyName(event) {
    const name = event.key === ' ' ? 'Space' : event.key.length === 1 ? event.key.toUpperCase() : event.key;
    if (name === 'Control') return name;
    return (
        (event.ctrlKey ? 'Ctrl+' : '') +
        (event.shiftKey ? 'Shift+' : '') +
        (event.altKey ? 'Alt+' : '') +
        name
    );
}

/** Only what shows no difference but its spacing is the same text. @param {string} text */
const bare = (text) => text.replace(/\s+/g, '');

/**
 * The Chinese of the panel's English text, while the learner asks for it.
 * @param {string} text
 */
function originalOf(text) {
    if (!play || pageLanguage() !== 'en' || !play.settings.showOriginal) return '';
    if (!text.trim() || bare(text) !== bare(play.lastText)) return '';
    return play.lastOriginal.replace(/\r\n/g, '\n');
}

/** @param {string} text */
function speak(text) {
    if (play?.settings.readAloud) speech.say(textScript.text(text), speechLanguage());
}

/** @type {Promise<unknown>} */
let scriptShown = Promise.resolve();
/**
 * Shows the texts in the language and script the settings, this visit's
 * ?lang= and the browser's languages ask for, one choice after the other.
 * English is read without the Traditional converter, which then gives the
 * Chinese back as written before the page's words say themselves again.
 */
function showChosenScript() {
    const choice = play?.settings.script ?? 'follow-system';
    const language = play?.language ?? 'zh';
    const script = language === 'en' ? 'simplified' : chosenScript(choice, navigator.languages ?? []);
    scriptShown = scriptShown.then(async () => {
        if (language === 'en') await textScript.show(script);
        if (
            showLanguage(
                language,
                document.body,
                (node) => node instanceof Element && node.matches('section.window, #tip'),
            )
        )
            await languageChanged();
        if (language !== 'en') await textScript.show(script);
        document.documentElement.lang = language === 'en' ? 'en' : textScript.lang;
    });
    return scriptShown;
}

/** The words the module said for the page (actions, settings) are said again, and the open settings with them. */
async function languageChanged() {
    actionTable = await enqueue(async () => game.actions());
    showToolbar();
    view.redraw();
    for (const listener of languageListeners) listener();
}
/** @type {Set<() => void>} what an open box draws again when the language changes */
const languageListeners = new Set();

/** @param {string} text @param {number} ms */
function showNotice(text, ms) {
    const notice = /** @type {HTMLElement} */ (document.getElementById('notice'));
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(() => {
        if (notice.textContent === text) notice.hidden = true;
    }, ms);
}

/** The game has ended in this tab, which cannot close itself: it says so and offers another game. */
function showEnded() {
    if (document.getElementById('ended')) return;
    const ended = document.createElement('div');
    ended.id = 'ended';
    ended.setAttribute('role', 'status');
    const words = document.createElement('p');
    words.textContent = T('page.ended', '游戏已经结束。可以关闭这个标签页了。');
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = T('page.start_again', '重新开始');
    again.addEventListener('click', () => location.reload());
    ended.append(words, again);
    stage.append(ended);
    for (const tool of document.querySelectorAll('#toolbar button'))
        if (tool instanceof HTMLElement) tool.hidden = true;
    again.focus();
}

function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen?.().catch(() => {});
}

async function openHistory() {
    const history = await enqueue(() => game.history());
    await openBox(T('page.history.title', '历史消息'), (body, buttons, close) => {
        body.classList.add('history');
        const learning = pageLanguage() === 'en' && play?.settings.showOriginal;
        for (const message of history) {
            const p = document.createElement('p');
            p.textContent = message.text.replace(/\r\n/g, '\n');
            p.classList.toggle('first-reading', message.firstReading);
            if (learning && message.original !== message.text) {
                const under = document.createElement('span');
                under.className = 'original';
                under.lang = 'zh-CN';
                under.textContent = message.original;
                p.append(under);
            }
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
        addButton(buttons, T('page.close', '关闭'), () => {
            removeEventListener('keydown', closeKeys, true);
            close();
        });
    });
}

/** @param {string} code */
function importSaveCode(code) {
    return send(() => game.importCode(code));
}

/** A link with #save=CODE, at the start or opened into this page later. */
function offerLinkedSave() {
    return offerSaveFromAddress(importSaveCode, (told) => tell(gameTitle(), told));
}

function openSaves() {
    return openSaveManager({
        rows: () => enqueue(() => game.saves()),
        operate: (operation, row) => send(() => game.saveOperation(operation, row, '')),
        exportRow: (row) => enqueue(() => saves.exportRow(row)),
        importFile: (file) => send(() => saves.importFile(file)),
        importCode: importSaveCode,
    });
}

function openSettings() {
    return openBox(T('page.settings.title', '设置'), (body, buttons, close) => {
        const fill = () => {
            const focused = document.activeElement;
            const focusedName =
                focused instanceof HTMLInputElement || focused instanceof HTMLSelectElement
                    ? focused.name
                    : '';
            body.replaceChildren();
            buttons.replaceChildren();
            fillSettingsBox(body, buttons, () => {
                languageListeners.delete(fill);
                close();
            });
            // The choice just made keeps the focus, in its new words.
            const again = focusedName ? body.querySelector(`[name="${focusedName}"]`) : null;
            if (again instanceof HTMLElement) again.focus();
        };
        languageListeners.add(fill);
        fill();
    });
}

/**
 * The settings window's rows, its buttons to the other windows and the keys' help.
 * @param {HTMLElement} body @param {HTMLElement} buttons @param {() => void} close
 */
function fillSettingsBox(body, buttons, close) {
    fillSettings(body, play?.settingsModel ?? [], setSetting);
    // Without a voice for the language, read-aloud cannot be switched on, and says why.
    const readAloud = body.querySelector('input[name="readAloud"]');
    if (readAloud instanceof HTMLInputElement) {
        const why = document.createElement('small');
        const showVoices = () => {
            if (!readAloud.isConnected) return stopWatching();
            const reason = speech.whyNot(speechLanguage());
            readAloud.disabled = Boolean(reason);
            why.textContent = reason;
            why.hidden = !reason;
        };
        readAloud.after(why);
        const stopWatching = speech.onVoicesChanged(showVoices);
        showVoices();
    }
    const windows = document.createElement('div');
    windows.className = 'button-row';
    addButton(windows, T('page.settings.save_manager', '存档管理 (F2)'), () => {
        close();
        openSaves();
    });
    addButton(windows, T('page.settings.album', '结局回顾 (F4)'), () => {
        close();
        perform('album');
    });
    addButton(windows, T('page.settings.history', '历史消息 (H)'), () => {
        close();
        openHistory();
    });
    addButton(windows, T('page.settings.fullscreen', '全屏 (F11)'), toggleFullscreen);
    const saveRow = document.createElement('div');
    saveRow.className = 'button-row';
    addButton(saveRow, T('page.settings.export', '导出存档'), () => enqueue(() => saves.exportFile()));
    const upload = document.createElement('input');
    upload.type = 'file';
    upload.hidden = true;
    upload.addEventListener('change', () => {
        const file = upload.files?.[0];
        if (file) send(() => saves.importFile(file));
        close();
    });
    addButton(saveRow, T('page.settings.import', '导入存档'), () => upload.click());
    saveRow.append(upload);
    body.append(windows, saveRow);
    const help = document.createElement('p');
    // The learners' key is of no use in Chinese.
    const listed = actionTable.filter((a) => a.name !== 'showOriginal' || pageLanguage() === 'en');
    const keys = listed.map(
        (a) =>
            `${a.keys.join(T('page.help.or', ' 或 ')).replace('Control', T('page.help.hold_ctrl', '按住 Ctrl'))} ${a.caption}`,
    );
    help.textContent = T(
        'page.help.keys',
        '按键:{keys}。触摸屏:轻点即点击,长按显示物品的名字,在画面或消息栏上向右滑动即后退。光盘上的片头和片尾动画只能在电脑版游戏中播放。',
        { keys: keys.join(T('page.help.separator', ';')) },
    );
    body.append(help);
    addButton(buttons, T('page.close', '关闭'), close);
}

// Keys pressed before the game has started reach it once it has.
addEventListener('keydown', (event) =>
    actionTable.length
        ? onKey(event)
        : started.then(
              () => onKey(event),
              () => {},
          ),
);
/** @param {KeyboardEvent} event */
function onKey(event) {
    sound.unlock();
    if (boxOpen()) return;
    // Ctrl with another key is a shortcut, not a skip.
    if (event.key !== 'Control') {
        clearTimeout(skipHold);
        if (play?.skipping) send(() => game.action('stopSkip'));
    }
    const bound = actionTable.find((a) => a.keys.includes(keyName(event)));
    if (bound?.name === 'skip') {
        // Skipping begins once the key has been held a moment on its own.
        if (!event.repeat) {
            clearTimeout(skipHold);
            skipHold = setTimeout(() => perform('skip'), skipHoldMs);
        }
    } else if (bound) {
        perform(bound.name);
    } else if (event.key === 'Escape' && focus.current()) {
        focus.clear();
    } else if (event.ctrlKey || event.altKey || event.metaKey) {
        return;
    } else if (event.key === 'Escape') {
        key(keyEscape);
    } else if (/^F([2-9]|1[0-2])$/.test(event.key)) {
        // Function keys the table leaves to the game.
        key(keyF1 + Number(event.key.slice(1)) - 1);
    } else {
        return;
    }
    event.preventDefault();
}
const stopSkip = () => {
    clearTimeout(skipHold);
    send(() => game.action('stopSkip'));
};
addEventListener('keyup', (event) => {
    if (event.key === 'Control') stopSkip();
});
addEventListener('blur', stopSkip);
/** How the last press began: a finger's long press is a name, not a right click. */
let lastPointer = '';
addEventListener(
    'pointerdown',
    (event) => {
        sound.unlock();
        lastPointer = event.pointerType;
    },
    { capture: true },
);
addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (play && lastPointer !== 'touch' && lastPointer !== 'pen') openSettings();
});
document.addEventListener('visibilitychange', () => {
    lastFrame = performance.now();
    if (document.hidden) stopSkip();
});
/** @param {string} id @param {() => void} action */
const onButton = (id, action) =>
    /** @type {HTMLElement} */ (document.getElementById(id)).addEventListener('click', action);
onButton('settings-button', openSettings);
onButton('step-back', () => perform('stepBack'));
onButton('step-forward', () => perform('stepForward'));
// Skipping runs until it meets a question or a text never read, or until pressed again.
onButton('skip-button', () => (play?.skipping ? stopSkip() : perform('skip')));
onButton('auto-button', () => perform('auto'));
onButton('history-button', () => perform('history'));
addOriginalButton();

/** The toolbar's buttons of the action table, named by it, shown once the game plays. */
function showToolbar() {
    for (const button of document.querySelectorAll('#toolbar [data-action]')) {
        const tool = /** @type {HTMLElement} */ (button);
        const entry = actionTable.find((a) => a.name === tool.dataset.action);
        if (!entry) continue;
        tool.title = `${entry.caption} (${entry.keys.join(', ').replace('Control', T('page.help.hold_ctrl', '按住 Ctrl'))})`;
        tool.setAttribute('aria-label', entry.caption);
        tool.hidden = false;
    }
    const settingsButton = /** @type {HTMLElement} */ (document.getElementById('settings-button'));
    settingsButton.hidden = false;
    settingsButton.title = T('page.toolbar.settings', '设置');
    settingsButton.setAttribute('aria-label', T('page.toolbar.settings', '设置'));
    /** @type {Array<[string, string]>} */
    const words = [
        ['history-button', T('page.toolbar.history', '历史')],
        ['auto-button', T('page.toolbar.auto', '自动')],
        ['skip-button', T('page.toolbar.skip', '快进')],
        ['original-button', T('page.toolbar.original', '原文')],
    ];
    for (const [id, text] of words) {
        const tool = document.getElementById(id);
        if (tool) tool.textContent = text;
    }
    // The learners' button belongs to the English page.
    const original = document.getElementById('original-button');
    if (original) {
        original.hidden = pageLanguage() !== 'en';
        original.setAttribute('aria-pressed', String(Boolean(play?.settings.showOriginal)));
    }
    /** @type {Array<[string, string, string]>} */
    const steps = [
        ['step-back', 'stepBack', T('page.toolbar.step_back', '后退')],
        ['step-forward', 'stepForward', T('page.toolbar.step_forward', '前进')],
    ];
    for (const [id, action, caption] of steps) {
        const tool = document.getElementById(id);
        const entry = actionTable.find((a) => a.name === action);
        if (!tool || !entry) continue;
        tool.setAttribute('aria-label', caption);
        tool.title = `${caption} (${entry.keys[0]})`;
    }
    document.getElementById('toolbar')?.setAttribute('aria-label', T('page.toolbar.name', '工具栏'));
}

/** The learners' button, beside the other tools: the Chinese under the English. */
function addOriginalButton() {
    const button = document.createElement('button');
    button.id = 'original-button';
    button.className = 'tool word';
    button.type = 'button';
    button.dataset.action = 'showOriginal';
    button.setAttribute('aria-pressed', 'false');
    button.hidden = true;
    button.addEventListener('click', () => perform('showOriginal'));
    document.getElementById('toolbar')?.append(button);
}

// A swipe to the right over the scene or the panel steps back, as ↶ does;
// the click that would end it presses nothing.
/** @type {{ x: number, y: number, at: number, id: number } | null} */
let swipe = null;
let swiped = false;
stage.addEventListener('pointerdown', (event) => {
    const over = /** @type {HTMLElement} */ (event.target).closest(
        '[data-region="scene"], [data-region="panel"]',
    );
    swipe = over ? { x: event.clientX, y: event.clientY, at: event.timeStamp, id: event.pointerId } : null;
    swiped = false;
});
stage.addEventListener('pointerup', (event) => {
    if (!swipe || swipe.id !== event.pointerId) return;
    const across = event.clientX - swipe.x;
    const down = Math.abs(event.clientY - swipe.y);
    const quick = event.timeStamp - swipe.at <= swipeMaxMs;
    swipe = null;
    if (across >= swipeMinPx && down < across / 2 && quick && !boxOpen()) {
        swiped = true;
        clearTimeout(pressTimer);
        perform('stepBack');
    }
});
stage.addEventListener('pointercancel', () => (swipe = null));
stage.addEventListener(
    'click',
    (event) => {
        if (!swiped) return;
        swiped = false;
        event.stopPropagation();
        event.preventDefault();
    },
    { capture: true },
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

// One tab plays; another one says so and waits, so that neither writes over
// what the other saved.
async function holdTheGame() {
    if (!navigator.locks) return true;
    const held = () => new Promise(() => {});
    const granted = await new Promise((resolve) =>
        navigator.locks.request('kite3', { ifAvailable: true }, (lock) => {
            resolve(lock !== null);
            return lock ? held() : undefined;
        }),
    );
    if (granted) return true;
    const notice = document.createElement('p');
    notice.id = 'elsewhere';
    notice.textContent = T(
        'page.elsewhere',
        '游戏已经在另一个标签页中打开。关闭那个标签页后,游戏会在这里继续。',
    );
    stage.append(notice);
    await new Promise((resolve) =>
        navigator.locks.request('kite3', () => {
            resolve(undefined);
            return held();
        }),
    );
    notice.remove();
    return false;
}

/**
 * The startup window as this build's module draws it, written into the page
 * when the site was built: shown while the module comes, in the same
 * elements the module draws into once it has started.
 */
function drawFirstWindow() {
    const written = document.getElementById('first-window')?.textContent;
    const screens = written ? JSON.parse(written) : null;
    // The module's choice comes with it; until then ?lang= or the browser's
    // first language picks between the Chinese and the English drawing.
    const asked = new URLSearchParams(location.search).get('lang') || navigator.languages?.[0] || 'zh';
    const screen = screens?.[asked.toLowerCase().startsWith('zh') ? 'zh' : 'en'];
    if (!screen) return;
    view.draw(screen);
    document.getElementById('loading')?.remove();
    // Presses are held until the game has started; the pointer says so.
    stage.setAttribute('aria-busy', 'true');
}

/** The module, asked for once the first window is up so that the window's own files have the line. */
function fetchModule() {
    const wasm = document.createElement('link');
    Object.assign(wasm, { rel: 'preload', as: 'fetch', type: 'application/wasm', crossOrigin: 'anonymous' });
    wasm.href = 'kite-web.wasm';
    document.head.append(wasm);
    return game.load(page);
}

/** Everything before the first call into the game; the first job of the queue. */
async function startGame() {
    if (await holdTheGame()) {
        drawFirstWindow();
        // The module is asked for once the window is on the screen: the
        // window's own picture never shares the line with it.
        if (!document.hidden)
            await new Promise((painted) => requestAnimationFrame(() => setTimeout(painted, 0)));
    }
    await fetchModule();
    // The sounds the page can play, where the game's media rules look for them.
    const { FS } = game.fileSystem();
    FS.mkdir('/media');
    for (const file of Object.keys(playable)) FS.writeFile(`/media/${file}`, '');
    learnWords(game.pageWords());
    watchPads(game.padBindings(), {
        perform,
        // The control with the focus, else 继续 as a click on it: after
        // an answer is chosen, only the player's own press goes on.
        press: () => {
            const top = view.top();
            const chosen =
                focus.current() ??
                top?.controls.find((c) => c.role === 'continue' && c.visible && c.enabled && !c.covered);
            if (top && chosen && pressable(chosen)) click(top.name, chosen.name);
            else perform('continue');
        },
        // Escape's way: the focus goes, else the window on top hears Escape.
        dismiss: () => (focus.current() ? focus.clear() : key(keyEscape)),
        move: (direction) => focus.moveToward(direction),
    });
    await saves.open();
    // ?seed=N plays the same game every time, for tests and bug reports.
    const address = new URLSearchParams(location.search);
    const seed = Number(address.get('seed') ?? 0);
    view.originalOf = originalOf;
    // ?lang=zh_CN|zh_TW|en reads this visit in that language; else the browser's first one.
    await game.start(
        Number.isInteger(seed) ? seed : 0,
        navigator.languages?.[0] ?? '',
        address.get('lang') ?? '',
    );
    actionTable = game.actions();
    refresh();
    showLanguage(play?.language ?? 'zh', document.body, () => false);
    await saves.keepIfWritten();
}

// Queued before anything else: what the player presses on the first window
// while the module comes waits behind the start, then reaches the game.
const started = enqueue(startGame);

async function boot() {
    await started;
    document.getElementById('loading')?.remove();
    stage.removeAttribute('aria-busy');
    showToolbar();
    requestAnimationFrame(frame);
    // The first window is up; Traditional characters come when they are fetched.
    textScript.onChange(() => view.redraw());
    textScript.watch(
        document.body,
        (node) => node === stage || (node instanceof Element && node.id === 'tip'),
    );
    addEventListener('languagechange', () =>
        send(async () => game.setBrowserLanguage(navigator.languages?.[0] ?? '')).then(showChosenScript),
    );
    showChosenScript();
    // Offline play, never in the way of the first window.
    import('./offline.js').then((offline) => offline.start());
    await saves.warnIfFleeting();
    addEventListener('hashchange', offerLinkedSave);
    await offerLinkedSave();
}

boot().catch((error) => {
    console.error(error);
    stage.textContent = T('page.failed_to_load', '游戏没有能够载入:{error}', { error: String(error) });
    document.getElementById('loading')?.remove();
    stage.style.color = '#fff';
});
