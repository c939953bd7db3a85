// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/pace.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/window_view.hpp"
#include "platform/application.hpp"
#include "platform/reading_pace.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kite {

namespace {

// Ctrl is also the first key of Ctrl+= and the others: skipping begins only
// once it has been held a moment on its own.
constexpr int skipHoldMs = 250;

bool shown(const Form& form, ControlRole role)
{
    const Control* c = form.withRole(role);
    return c && Form::enabledWithContainers(*c) && Form::shownWithContainers(*c);
}

}  // namespace

Pace::Pace(QtHost& host, PlayerSettings& settings) : host_(host), settings_(settings)
{
    QObject::connect(&skipTimer_, &QTimer::timeout, [this] { skipTick(); });
    autoTimer_.setSingleShot(true);
    // A coarse timer may fire a little early; a message must stand its time.
    autoTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&autoTimer_, &QTimer::timeout, [this] { autoTick(); });
    settingsChanged_ =
        settings_.changed.connect([this](const Settings& before, const Settings& now) {
            if (before.autoSpeed != now.autoSpeed && autoOn_)
                restartAutoTimer();
        });
    keys_ = host_.keys.connect([this](WindowView& view, KeyStroke& stroke) { key(view, stroke); });
    panelText_ = host_.panelText.connect(
        [this](WindowView& view, const QString& text) { panelText(view, text); });
    activation_ = host_.activation.connect(
        [this](WindowView& view, bool active) { activation(view, active); });
    if (Application* app = host_.app())
        moments_ = app->moments.connect([this](const Moment& m) { moment(m); });
}

void Pace::moment(const Moment& moment)
{
    switch (moment.kind) {
    case MomentKind::Question: questionWaiting_ = true; break;
    case MomentKind::Answered: questionWaiting_ = false; break;
    // Whatever comes up in front of the story stops a skip at once.
    case MomentKind::MessageBox:
    case MomentKind::WindowOpened: stopSkip(); break;
    case MomentKind::WindowClosed:
        stopSkip();
        // The story's window went, and its question with it.
        if (!mainView())
            questionWaiting_ = false;
        break;
    default: break;
    }
}

void Pace::setAutoSpeed(int percent)
{
    settings_.edit([percent](Settings& s) { s.autoSpeed = percent; });
}

void Pace::setAutoOn(bool on)
{
    autoOn_ = on;
    if (on)
        restartAutoTimer();
    else
        autoTimer_.stop();
    if (WindowView* view = mainView())
        view->setAutoMark(on);
}

int Pace::autoDelayMs(const QString& text) const
{
    return autoAdvanceDelayMs(text.toStdString(), autoSpeed());
}

WindowView* Pace::mainView() const
{
    for (WindowView* view : host_.views())
        if (view->messagePanel())
            return view;
    return nullptr;
}

Pace::Next Pace::canAdvance() const
{
    WindowView* view = mainView();
    if (!view || host_.modalOpen() || QApplication::activeModalWidget() || !view->isActiveWindow())
        return Next::Stop;
    if (questionWaiting_)
        return Next::Stop;  // a question waits for the player's answer
    if (!shown(view->form(), ControlRole::Continue))
        return Next::Stop;
    return Next::Press;
}

void Pace::pressContinue()
{
    WindowView* view = mainView();
    const Control* next = view ? view->form().withRole(ControlRole::Continue) : nullptr;
    // The same path as the player's click on the button.
    if (auto* button = next ? qobject_cast<QPushButton*>(view->widgetFor(*next)) : nullptr)
        button->click();
}

void Pace::skipTick()
{
    if (canAdvance() != Next::Press) {
        stopSkip();
        return;
    }
    // Once Ctrl has been held its moment, 继续 is pressed at once and then
    // at skipping's own beat.
    if (skipTimer_.interval() != skipPeriodMs)
        skipTimer_.setInterval(skipPeriodMs);
    pressContinue();
}

void Pace::autoTick()
{
    if (canAdvance() != Next::Press) {
        setAutoOn(false);
        return;
    }
    pressContinue();
    if (autoOn_ && !autoTimer_.isActive())
        restartAutoTimer();
}

void Pace::restartAutoTimer()
{
    autoTimer_.start(autoDelayMs(lastPanelText_));
}

void Pace::stopSkip()
{
    skipTimer_.stop();
}

void Pace::unreadText()
{
    if (!settings_.current().skipUnread)
        stopSkip();
}

void Pace::panelText(WindowView& view, const QString& text)
{
    lastPanelText_ = text;
    // A main window opened anew shows whether auto is on.
    if (view.autoMarkShown() != autoOn_)
        view.setAutoMark(autoOn_);
    if (autoOn_)
        restartAutoTimer();
}

void Pace::key(WindowView& view, KeyStroke& stroke)
{
    const int key = stroke.event.key();
    if (!stroke.pressed) {
        if (key == Qt::Key_Control && !stroke.event.isAutoRepeat()) {
            stopSkip();
            stroke.taken = true;
        }
        return;
    }
    if (key != Qt::Key_Control)
        stopSkip();  // Ctrl with another key is a shortcut, not a skip
    if (stroke.taken || !view.messagePanel())
        return;
    if (key == Qt::Key_Control) {
        if (!stroke.event.isAutoRepeat() && !skipTimer_.isActive())
            skipTimer_.start(skipHoldMs);  // the hold first, then the beat
        stroke.taken = true;
        return;
    }
    const Qt::KeyboardModifiers modifiers = stroke.event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key == Qt::Key_A) {
        setAutoOn(!autoOn_);
        stroke.taken = true;
    }
}

void Pace::activation(WindowView& view, bool active)
{
    if (active || !view.messagePanel())
        return;
    stopSkip();
    if (autoOn_)
        setAutoOn(false);
}

}  // namespace kite
