// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud with the browser's own voices: each new text of the story,
// and a button's caption when the keyboard reaches it, in a Mandarin voice
// (that of Taiwan when Traditional characters are shown, if the browser has
// one). Without a Chinese voice the setting cannot be switched on, and says
// why.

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
     * The voice for the script shown: the exact Mandarin first, then the other
     * Mandarin; Cantonese (zh-HK) is another language.
     * @param {boolean} traditional
     */
    voice(traditional) {
        const voices = this.synthesis?.getVoices() ?? [];
        const wanted = traditional ? ['zh-tw', 'zh-cn'] : ['zh-cn', 'zh-tw'];
        for (const lang of wanted) {
            const found = voices.find((v) => normal(v.lang).startsWith(lang));
            if (found) return found;
        }
        return null;
    }

    /** Why read-aloud cannot be used here; empty when it can. */
    whyNot() {
        if (!this.synthesis) return '这个浏览器不能朗读';
        if (!this.voice(false) && !this.voice(true)) return '这个浏览器没有普通话的语音';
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
     * @param {boolean} traditional
     */
    say(text, traditional) {
        const voice = this.voice(traditional);
        if (!this.synthesis || !voice || !text.trim()) return;
        const utterance = new SpeechSynthesisUtterance(text.replace(/\r?\n/g, ' '));
        utterance.voice = voice;
        utterance.lang = voice.lang;
        this.synthesis.cancel();
        this.synthesis.speak(utterance);
    }
}
