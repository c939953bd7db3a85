// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Speaking text aloud for the read-aloud setting. The game hands a Speech to
// whatever speaks, so tests can listen without a speech engine.

#include <QString>

#include <memory>

class QTextToSpeech;

namespace kite {

class Speech {
public:
    virtual ~Speech() = default;
    // Empty while speech works; otherwise why it does not, for the player.
    // It may start the engine to find out.
    virtual QString unavailableReason() = 0;
    // Replaces whatever is being spoken.
    virtual void say(const QString& text) = 0;
};

// Qt TextToSpeech, in a Mandarin voice where one is installed. The engine is
// started the first time something is said: it may start a speech server.
class QtSpeech : public Speech {
public:
    QtSpeech();
    ~QtSpeech() override;
    QtSpeech(const QtSpeech&) = delete;
    QtSpeech& operator=(const QtSpeech&) = delete;

    QString unavailableReason() override;
    void say(const QString& text) override;

private:
    bool start();
    void chooseMandarin();

    std::unique_ptr<QTextToSpeech> engine_;
    QString failure_;
};

}  // namespace kite
