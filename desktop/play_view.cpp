// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/play_view.hpp"

#include "desktop/key_chord.hpp"
#include "desktop/original_text.hpp"
#include "desktop/qt_host.hpp"
#include "desktop/window_view.hpp"
#include "desktop/windows/history_window.hpp"
#include "play/actions.hpp"

#include <QApplication>
#include <QKeyEvent>

#include <chrono>

namespace kite {

namespace {

// Ctrl is also the first key of Ctrl+= and the others: skipping begins only
// once it has been held a moment on its own.
constexpr int skipHoldMs = 250;

// What the session does for a key or a pad's button, in the story's window.
// Skipping lasts while Ctrl is held, so it comes from the keys alone.
constexpr PlayerAction ownActions[] = {PlayerAction::StepBack, PlayerAction::StepForward,
                                       PlayerAction::Auto, PlayerAction::History,
                                       PlayerAction::ShowOriginal};

}  // namespace

PlayView::PlayView(QtHost& host, PlaySession& session) : host_(host), session_(session)
{
    paceTimer_.setSingleShot(true);
    // A coarse timer may fire a little early; a message must stand its time.
    paceTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&paceTimer_, &QTimer::timeout, [this] { tick(); });
    sinceAdvance_.start();
    skipHold_.setSingleShot(true);
    QObject::connect(&skipHold_, &QTimer::timeout, [this] {
        noticeInterruption();
        session_.perform(PlayerAction::Skip);
    });
    // The texts read wait to be written together, never in the frame that
    // shows them; the file is at most a second behind the panel.
    QObject::connect(&readTextsClock_, &QTimer::timeout,
                     [this] { session_.flushReadTexts(ReadTexts::Clock::now()); });
    readTextsClock_.start(std::chrono::milliseconds(250));

    session_.click = [&host](Form& form, Control& control) { host.playerClick(form, control); };
    const std::weak_ptr<PlayView*> self = self_;
    host_.addEventListener([self] {
        if (const auto view = self.lock())
            (*view)->session_.afterEvent();
    });
    keys_ = host_.keys.connect([this](WindowView& view, KeyStroke& stroke) { key(view, stroke); });
    // A main window opened anew shows whether auto is on.
    panelText_ = host_.panelText.connect([this](WindowView&, const QString&) { showAutoMark(); });
    activation_ = host_.activation.connect(
        [this](WindowView& view, bool active) { activation(view, active); });
    wheelUp_ = host_.panelWheelUp.connect([this](WindowView& view) { openHistory(&view); });
    // A new text or auto turned on starts a wait of its own from now.
    paceChanged_ = session_.paceChanged.connect([this](const PaceState&) {
        sinceAdvance_.restart();
        schedule();
        showAutoMark();
    });
    newText_ = session_.newText.connect([this](const HistoryEntry&) {
        sinceAdvance_.restart();
        schedule();
    });
    for (PlayerAction action : ownActions)
        host_.actions.setHandler(
            action, [this, action](QWidget& window) { return perform(action, window); });
    windowRestored_ = session_.windowRestored.connect([this] { host_.syncAll(); });
    viewAction_ = session_.viewAction.connect([this](PlayerAction action) {
        if (action == PlayerAction::History)
            if (WindowView* view = storyView())
                openHistory(view);
    });
}

PlayView::~PlayView()
{
    for (PlayerAction action : ownActions)
        host_.actions.setHandler(action, {});
    session_.click = nullptr;
}

WindowView* PlayView::storyView() const
{
    for (WindowView* view : host_.views())
        if (view->messagePanel())
            return view;
    return nullptr;
}

void PlayView::noticeInterruption()
{
    const WindowView* view = storyView();
    session_.setInterrupted(host_.modalOpen() || QApplication::activeModalWidget() ||
                            (view && !view->isActiveWindow()));
}

void PlayView::schedule()
{
    if (const std::optional<int> due = session_.msUntilDue())
        paceTimer_.start(*due);
    else
        paceTimer_.stop();
}

void PlayView::tick()
{
    noticeInterruption();
    session_.advance(static_cast<int>(sinceAdvance_.restart()));
    schedule();
}

void PlayView::showAutoMark()
{
    const bool on = session_.pace().autoOn;
    if (WindowView* view = storyView(); view && view->autoMarkShown() != on)
        view->setAutoMark(on);
}

void PlayView::openHistory(QWidget* parent)
{
    HistoryWindow window(session_.history(), host_.shownScale(), parent);
    host_.modal([&] { return window.exec(); });
}

void PlayView::key(WindowView& view, KeyStroke& stroke)
{
    const bool control = stroke.event.key() == Qt::Key_Control;
    if (!stroke.pressed) {
        if (control && !stroke.event.isAutoRepeat()) {
            skipHold_.stop();
            session_.stopSkip();
            stroke.taken = true;
        }
        return;
    }
    if (!control) {
        // Ctrl with another key is a shortcut, not a skip.
        skipHold_.stop();
        session_.stopSkip();
    }
    if (stroke.taken || !view.messagePanel() || actionOf(stroke.event) != PlayerAction::Skip)
        return;
    if (!stroke.event.isAutoRepeat() && !skipHold_.isActive() && !session_.pace().skipping)
        skipHold_.start(skipHoldMs);  // the hold first, then the beat
    stroke.taken = true;
}

bool PlayView::perform(PlayerAction action, QWidget& window)
{
    const auto* view = dynamic_cast<const WindowView*>(&window);
    if (!view || !view->messagePanel())
        return false;
    if (action == PlayerAction::ShowOriginal)
        return toggleOriginal(session_.settings());  // false: nothing to show under Chinese
    const bool step = action == PlayerAction::StepBack || action == PlayerAction::StepForward;
    if (step && !session_.settings().current().stepBack)
        return false;
    // Whatever else the player does ends a skip.
    skipHold_.stop();
    session_.stopSkip();
    noticeInterruption();
    session_.perform(action);
    return true;
}

void PlayView::activation(WindowView& view, bool active)
{
    if (!view.messagePanel())
        return;
    // The player went to another window: the story waits for him.
    if (!active) {
        skipHold_.stop();
        session_.setInterrupted(true);
    } else {
        noticeInterruption();
    }
}

}  // namespace kite
