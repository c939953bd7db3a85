// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing at one's own pace: skip while Ctrl is held, auto-advance (A) at
// the speed the player set. Both press 继续 exactly as a click on it does;
// the game cannot tell.

#include "platform/moments.hpp"
#include "platform/player_settings.hpp"

#include <QString>
#include <QTimer>

namespace kite {

class QtHost;
struct KeyStroke;
class WindowView;

class Pace {
public:
    Pace(QtHost& host, PlayerSettings& settings);

    // The pace of auto-advance in percent of the normal one (25-400); the
    // player's choice, kept in the settings.
    int autoSpeed() const { return settings_.current().autoSpeed; }
    void setAutoSpeed(int percent);
    bool isAutoOn() const { return autoOn_; }
    void setAutoOn(bool on);
    bool isSkipping() const { return skipTimer_.isActive(); }
    // The panel shows a text never read before: a skip stops there unless
    // the player chose to skip unread text too.
    void unreadText();

    // How long auto-advance lets a message stand: 1.5 s plus 60 ms for
    // every character, at the normal pace.
    int autoDelayMs(const QString& text) const;

private:
    enum class Next { Press, Wait, Stop };
    // Whether skip or auto may press 继续 now, and whether they should stop.
    Next canAdvance() const;
    void pressContinue();
    void skipTick();
    void autoTick();
    void restartAutoTimer();
    void stopSkip();
    WindowView* mainView() const;

    void key(WindowView& view, KeyStroke& stroke);
    void panelText(WindowView& view, const QString& text);
    void activation(WindowView& view, bool active);
    void moment(const Moment& moment);

    QtHost& host_;
    PlayerSettings& settings_;
    bool autoOn_ = false;
    QString lastPanelText_;
    bool questionWaiting_ = false;  // a question is told and not yet answered
    QTimer skipTimer_;
    QTimer autoTimer_;
    Signal<const Settings&, const Settings&>::Connection settingsChanged_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
    Signal<WindowView&, const QString&>::Connection panelText_;
    Signal<WindowView&, bool>::Connection activation_;
    Signal<const Moment&>::Connection moments_;
};

}  // namespace kite
