// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud with the browser's own voices: each new text of the story,
// and a button's caption when the keyboard reaches it, in a Mandarin voice
// (that of Taiwan when Traditional characters are shown, if the browser has
// one), or in an English voice when the page reads in English. Without a
// voice for the language the setting cannot be switched on, and says why.

import { T } from './words.js';

/** @typedef {'zh-CN' | 'zh-TW' | 'en'} SpokenLanguage */

/** @param {string} lang */
const normal = (lang) => lang.replace('_', '-').toLowerCase();

export class Speech {
    constructor() {
        this.synthesis = 'speechSynthesis' in globalThis ? globalThis.speechSynthesis : null;
        /** @type {Array<() => void>} */
        this.listeners = [];
        // Voices may arrive after the page: the settings are told.
        this.synthesis?.addEventListener?.('voiceschanged', () => this.listeners.forEach((l) => l()));
    }

    /**
     * The voice for the language shown: for Chinese the exact Mandarin first,
     * then the other Mandarin (Cantonese, zh-HK, is another language); for
     * English any English voice, the browser's own default first.
     * @param {SpokenLanguage} language
     */
    voice(language) {
        const voices = this.synthesis?.getVoices() ?? [];
        if (language === 'en') {
            const english = voices.filter((v) => normal(v.lang).startsWith('en'));
            return english.find((v) => v.default) ?? english[0] ?? null;
        }
        const wanted = language === 'zh-TW' ? ['zh-tw', 'zh-cn'] : ['zh-cn', 'zh-tw'];
        for (const lang of wanted) {
            const found = voices.find((v) => normal(v.lang).startsWith(lang));
            if (found) return found;
        }
        return null;
    }

    /**
     * Why read-aloud cannot be used here; empty when it can.
     * @param {SpokenLanguage} language
     */
    whyNot(language) {
        if (!this.synthesis) return T('page.speech.none', '这个浏览器不能朗读');
        if (language === 'en')
            return this.voice('en') ? '' : T('page.speech.no_english', '这个浏览器没有英语的语音');
        if (!this.voice('zh-CN')) return T('page.speech.no_mandarin', '这个浏览器没有普通话的语音');
        return '';
    }

    /** @param {() => void} listener @returns {() => void} what takes the listener off again */
    onVoicesChanged(listener) {
        this.listeners.push(listener);
        return () => (this.listeners = this.listeners.filter((l) => l !== listener));
    }

    /**
     * Says the text, cutting short what was being said.
     * @param {string} text
     * @param {SpokenLanguage} language
     */
    say(text, language) {
        const voice = this.voice(language);
        if (!this.synthesis || !voice || !text.trim()) return;
        const utterance = new SpeechSynthesisUtterance(text.replace(/\r?\n/g, ' '));
        utterance.voice = voice;
        utterance.lang = voice.lang;
        this.synthesis.cancel();
        this.synthesis.speak(utterance);
    }
}
