// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play session on the Qt view. The session owns the rules of playing
// around the game (pace, history, steps); this only carries the player's
// actions over to it (keys and pads find them through the host's table of
// actions; Ctrl held to skip comes from the keys alone), gives it the
// view's clock, tells it when something stands in front of the story, and
// draws what it answers: the auto mark, the history window, the window as
// a step left it.

#include "platform/signal.hpp"
#include "play/play_session.hpp"

#include <QElapsedTimer>
#include <QTimer>

class QWidget;

namespace kite {

class QtHost;
struct KeyStroke;
class WindowView;

class PlayView {
public:
    PlayView(QtHost& host, PlaySession& session);
    ~PlayView();
    PlayView(const PlayView&) = delete;
    PlayView& operator=(const PlayView&) = delete;

    // Shows the message history over `parent`; the game's timers hold
    // meanwhile.
    void openHistory(QWidget* parent);
    // Ctrl is down and skipping waits for it to be held its moment.
    bool skipHeld() const { return skipHold_.isActive(); }

private:
    void key(WindowView& view, KeyStroke& stroke);
    // Steps, auto and the history, from a key or a pad, in `window`; false
    // when it is not the story's window or stepping is off.
    bool perform(PlayerAction action, QWidget& window);
    void activation(WindowView& view, bool active);
    // Whether a box, a modal window or another application stands in front
    // of the story, told to the session before it acts.
    void noticeInterruption();
    // The session's next moment on the view's clock.
    void schedule();
    void tick();
    void showAutoMark();
    WindowView* storyView() const;

    QtHost& host_;
    PlaySession& session_;
    QTimer paceTimer_;
    QElapsedTimer sinceAdvance_;
    QTimer skipHold_;
    QTimer readTextsClock_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
    Signal<WindowView&, const QString&>::Connection panelText_;
    Signal<WindowView&, bool>::Connection activation_;
    Signal<WindowView&>::Connection wheelUp_;
    Signal<const PaceState&>::Connection paceChanged_;
    Signal<const HistoryEntry&>::Connection newText_;
    Signal<>::Connection windowRestored_;
    Signal<PlayerAction>::Connection viewAction_;
    // The host outlives this: its listeners reach the session only while
    // this lives.
    std::shared_ptr<PlayView*> self_ = std::make_shared<PlayView*>(this);
};

}  // namespace kite
