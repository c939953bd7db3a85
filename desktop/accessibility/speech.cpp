// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/speech.hpp"

#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

namespace kite {

QtSpeech::QtSpeech() = default;

QtSpeech::~QtSpeech() = default;

QString QtSpeech::unavailableReason()
{
    if (!start()) {
        if (failure_ == Failure::NoEngine)
            return shownOwn(
                T("desktop.speech.no_engine", "没有安装语音引擎(speech-dispatcher),无法朗读."));
        return shownOwn(T("desktop.speech.engine_broken", "语音引擎无法启动:{error}"),
                        {verbatim("error", engineError_.toStdString())});
    }
    if (!chooseVoice())
        return shownOwn(T("desktop.speech.no_english_voice",
                          "没有安装英语语音,无法朗读英文.请安装一个英语语音(例如 espeak-ng)."));
    return {};
}

bool QtSpeech::start()
{
    if (engine_)
        return true;
    if (failure_ != Failure::None)
        return false;
    // Looked for on first use: the search for plugins stays out of the
    // game's start.
    if (QTextToSpeech::availableEngines().isEmpty()) {
        failure_ = Failure::NoEngine;
        return false;
    }
    engine_ = std::make_unique<QTextToSpeech>();
    if (engine_->state() == QTextToSpeech::Error) {
        failure_ = Failure::EngineBroken;
        engineError_ = engine_->errorString();
        engine_.reset();
        return false;
    }
    return true;
}

bool QtSpeech::chooseVoice()
{
    const bool english = shownLanguage() == Language::English;
    if (voiceForEnglish_ != english) {
        voiceForEnglish_ = english;
        if (english)
            englishVoice_ = chooseEnglish();
        else
            chooseMandarin();
    }
    // Without a Mandarin voice the engine's own still reads the figures and
    // names; English read by a Chinese voice is no help to anyone.
    return !english || englishVoice_;
}

bool QtSpeech::chooseEnglish()
{
    std::optional<QLocale> english;
    for (const QLocale& locale : engine_->availableLocales())
        if (locale.language() == QLocale::English &&
            (!english || locale.territory() == QLocale::UnitedStates))
            english = locale;
    if (!english)
        return false;
    engine_->setLocale(*english);
    return true;
}

void QtSpeech::chooseMandarin()
{
    // The texts are Chinese: a Mandarin voice, mainland first, if there is one.
    std::optional<QLocale> chinese;
    for (const QLocale& locale : engine_->availableLocales())
        if (locale.language() == QLocale::Chinese &&
            (!chinese || locale.territory() == QLocale::China))
            chinese = locale;
    if (chinese) {
        engine_->setLocale(*chinese);
        return;
    }
    // QLocale does not know espeak-ng's language code "cmn": speech-dispatcher
    // then lists the Mandarin voices under the C locale, by name.
    const QLocale before = engine_->locale();
    engine_->setLocale(QLocale::c());
    for (const QVoice& voice : engine_->availableVoices()) {
        if (voice.name().contains(QStringLiteral("Mandarin")) && !voice.name().contains('+')) {
            engine_->setVoice(voice);
            return;
        }
    }
    engine_->setLocale(before);
}

void QtSpeech::say(const QString& text)
{
    if (text.trimmed().isEmpty() || !start() || !chooseVoice())
        return;
    engine_->stop();
    engine_->say(text);
}

}  // namespace kite
