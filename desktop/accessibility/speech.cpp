// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/speech.hpp"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

#include <optional>

namespace kite {

QtSpeech::QtSpeech() = default;

QtSpeech::~QtSpeech() = default;

QString QtSpeech::unavailableReason()
{
    start();
    return failure_;
}

bool QtSpeech::start()
{
    if (engine_)
        return true;
    if (!failure_.isEmpty())
        return false;
    // Looked for on first use: the search for plugins stays out of the
    // game's start.
    if (QTextToSpeech::availableEngines().isEmpty()) {
        failure_ = QStringLiteral("没有安装语音引擎(speech-dispatcher),无法朗读.");
        return false;
    }
    engine_ = std::make_unique<QTextToSpeech>();
    if (engine_->state() == QTextToSpeech::Error) {
        failure_ = QStringLiteral("语音引擎无法启动:") + engine_->errorString();
        engine_.reset();
        return false;
    }
    chooseMandarin();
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
    if (text.trimmed().isEmpty() || !start())
        return;
    engine_->stop();
    engine_->say(text);
}

}  // namespace kite
