/*
 * Speaks text through QTextToSpeech. The constructor records a reason when no engine is installed.
 * start creates the engine only on first use, and records any failure so later calls return false
 * without trying again. say interrupts whatever is being spoken.
 */
#include "platform/qt/speech.hpp"

#include <QLocale>
#include <QTextToSpeech>

namespace kite {

QtSpeech::QtSpeech()
{
    if (QTextToSpeech::availableEngines().isEmpty())
        failure_ = QStringLiteral("没有安装语音引擎(speech-dispatcher),无法朗读.");
}

QtSpeech::~QtSpeech() = default;

QString QtSpeech::unavailableReason() const
{
    return failure_;
}

bool QtSpeech::start()
{
    if (engine_)
        return true;
    if (!failure_.isEmpty())
        return false;
    engine_ = std::make_unique<QTextToSpeech>();
    if (engine_->state() == QTextToSpeech::Error) {
        failure_ = QStringLiteral("语音引擎无法启动:") + engine_->errorString();
        engine_.reset();
        return false;
    }
    // The texts are Chinese: a Mandarin voice, mainland first, if there is one.
    QLocale chinese;
    bool found = false;
    for (const QLocale& locale : engine_->availableLocales()) {
        if (locale.language() != QLocale::Chinese)
            continue;
        // The first Chinese locale is kept unless one in China turns up. For example, with zh_TW,
        // zh_CN and zh_HK, zh_TW is taken first and then replaced by zh_CN; zh_HK does not replace
        // it.
        if (!found || locale.territory() == QLocale::China)
            chinese = locale;
        found = true;
    }
    if (found)
        engine_->setLocale(chinese);
    return true;
}

void QtSpeech::say(const QString& text)
{
    if (text.trimmed().isEmpty() || !start())
        return;
    engine_->stop();
    engine_->say(text);
}

}  // namespace kite
