// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaking text aloud for the read-aloud setting. The game hands a Speech to
// whatever speaks, so tests can listen without a speech engine.

#include <QLocale>
#include <QString>

#include <memory>
#include <optional>

class QTextToSpeech;

namespace kite {

class Speech {
public:
    virtual ~Speech() = default;
    // Empty while speech works in the language shown now; otherwise why it
    // does not, for the player, in that language. It may start the engine
    // to find out.
    virtual QString unavailableReason() = 0;
    // Replaces whatever is being spoken.
    virtual void say(const QString& text) = 0;
};

// Qt TextToSpeech, in a Mandarin voice where one is installed while the game
// reads in Chinese, in an English one while it reads in English. The engine
// is started the first time something is said: it may start a speech
// server.
class QtSpeech : public Speech {
public:
    QtSpeech();
    ~QtSpeech() override;
    QtSpeech(const QtSpeech&) = delete;
    QtSpeech& operator=(const QtSpeech&) = delete;

    QString unavailableReason() override;
    void say(const QString& text) override;

private:
    enum class Failure { None, NoEngine, EngineBroken };
    bool start();
    // The voice for the language shown now; false when there is none.
    bool chooseVoice();
    void chooseMandarin();
    bool chooseEnglish();

    std::unique_ptr<QTextToSpeech> engine_;
    Failure failure_ = Failure::None;
    QString engineError_;
    // Whether the voice chosen last was for English; nothing before any.
    std::optional<bool> voiceForEnglish_;
    bool englishVoice_ = false;
};

}  // namespace kite
