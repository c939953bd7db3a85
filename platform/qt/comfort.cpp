/*
 * Gathers the reading comforts around the game's windows: a scale and fullscreen applied to every
 * view, skipping while Ctrl is held, automatic advance timed by text length, stepping back and
 * forward, and the text history. When settings are given, each user change is written into them
 * and saved through the callback; run-only overrides leave them alone. Skip and auto advance both
 * move on only by clicking the main view's Continue button. They stop wherever a question, a modal
 * dialog or a lost focus means the player must act. Views pass their key events, activation
 * changes and new panel texts in through keyPress, keyRelease, activation and panelText.
 */
#include "platform/qt/comfort.hpp"

#include "platform/qt/history_window.hpp"
#include "platform/qt/qt_host.hpp"
#include "platform/qt/scale.hpp"
#include "platform/qt/settings.hpp"
#include "platform/qt/window_view.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kite {

namespace {

constexpr int skipPeriodMs = 50;
// Ctrl is also the first key of Ctrl+= and the others: skipping begins only
// once it has been held a moment on its own.
constexpr int skipHoldMs = 250;

// A control counts only if the form has one with that role and it is enabled and visible together
// with all its containers.
bool shown(const Form& form, ControlRole role)
{
    const Control* c = form.withRole(role);
    return c && Form::enabledWithContainers(*c) && Form::shownWithContainers(*c);
}

}  // namespace

// The skip timer repeats while Ctrl is held. The auto timer is single-shot and is started again
// for each new text.
Comfort::Comfort(QtHost& host) : host_(host)
{
    QObject::connect(&skipTimer_, &QTimer::timeout, [this] { skipTick(); });
    autoTimer_.setSingleShot(true);
    // A coarse timer may fire a little early; a message must stand its time.
    autoTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&autoTimer_, &QTimer::timeout, [this] { autoTick(); });
}

// Derives the default step from the main window's size and the primary screen's free area; without
// a screen the previous default stays. It also becomes the current scale, so a saved 0 in
// useSettings picks it up.
void Comfort::suitDefaultScaleTo(QSize mainWindow)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        defaultScale_ = defaultScaleStep(mainWindow, screen->availableGeometry().size());
    scalePercent_ = defaultScale_;
}

void Comfort::useSettings(Settings& settings, std::function<void()> save)
{
    settings_ = &settings;
    save_ = std::move(save);
    // A stored 0 means follow the screen. Other values snap to the nearest step, and the auto
    // speed is held to 25..400, so a stored 1000 becomes 400.
    scalePercent_ = settings.scalePercent == 0 ? defaultScale_
                                               : nearestScaleStep(settings.scalePercent);
    fullscreen_ = settings.fullscreen;
    autoSpeed_ = std::clamp(settings.autoSpeed, 25, 400);
    relayOut();
}

bool Comfort::skipsUnread() const
{
    // Without settings, unread text is never skipped but stepping back is allowed.
    return settings_ && settings_->skipUnread;
}

bool Comfort::stepsBack() const
{
    return !settings_ || settings_->stepBack;
}

void Comfort::overrideScaleForThisRun(int percent)
{
    // Run-only: neither written to the settings nor saved.
    scalePercent_ = nearestScaleStep(percent);
    relayOut();
}

void Comfort::startFullscreen()
{
    fullscreen_ = true;
    relayOut();
}

void Comfort::setScalePercent(int percent)
{
    scalePercent_ = nearestScaleStep(percent);
    if (settings_)
        settings_->scalePercent = scalePercent_;
    relayOut();
    remember();
}

void Comfort::followScreen()
{
    scalePercent_ = defaultScale_;
    // 0 is stored rather than the current default, so a later run works out its default again from
    // its own screen.
    if (settings_)
        settings_->scalePercent = 0;
    relayOut();
    remember();
}

void Comfort::setFullscreen(bool on)
{
    fullscreen_ = on;
    if (settings_)
        settings_->fullscreen = on;
    relayOut();
    remember();
}

void Comfort::setAutoSpeed(int percent)
{
    autoSpeed_ = std::clamp(percent, 25, 400);
    if (settings_)
        settings_->autoSpeed = autoSpeed_;
    // A new speed takes effect at once: the running wait starts over with the new delay for the
    // current text.
    if (autoOn_)
        restartAutoTimer();
    remember();
}

// The auto state is not part of the settings, so listeners hear of the change but nothing is
// saved.
void Comfort::setAutoOn(bool on)
{
    autoOn_ = on;
    if (on)
        restartAutoTimer();
    else
        autoTimer_.stop();
    if (WindowView* view = mainView())
        view->setAutoMark(on);
    if (changed)
        changed();
}

void Comfort::remember()
{
    if (save_)
        save_();
    if (changed)
        changed();
}

// Reaches only the views the host has now; a view made later is set up through prepare().
void Comfort::relayOut()
{
    for (WindowView* view : host_.views()) {
        view->setScale(scalePercent_ / 100.0);
        view->setFullscreen(fullscreen_);
    }
}

void Comfort::prepare(WindowView& view)
{
    view.setScale(scalePercent_ / 100.0);
    view.setFullscreen(fullscreen_);
    view.setAutoMark(autoOn_);
}

// Waits 1.5 s plus 60 ms for each non-space character, scaled by the speed. For 20 characters,
// 100% gives 2700 ms, 200% gives 1350 ms and 50% gives 5400 ms. useSettings and setAutoSpeed keep
// the speed between 25 and 400.
int Comfort::autoDelayMs(const QString& text) const
{
    const auto characters =
        std::count_if(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
    const long long normal = 1500 + 60 * static_cast<long long>(characters);
    return static_cast<int>(normal * 100 / autoSpeed_);
}

// Prefers the scale the active view really shows. Otherwise it takes the first view's scale, or
// the chosen percentage when there is no view.
double Comfort::shownScale() const
{
    if (const auto* active = dynamic_cast<const WindowView*>(QApplication::activeWindow()))
        return active->shownScale();
    const std::vector<WindowView*> views = host_.views();
    return views.empty() ? scalePercent_ / 100.0 : views.front()->shownScale();
}

// A font sized in pixels is scaled and rounded to whole pixels; one sized in points is scaled
// fractionally.
void Comfort::fitDialog(QWidget& dialog) const
{
    QFont font = dialog.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * shownScale())));
    else
        font.setPointSizeF(font.pointSizeF() * shownScale());
    dialog.setFont(font);
}

void Comfort::openHistory(QWidget* parent)
{
    // Skipping ends before the modal history opens and does not resume after it closes.
    stopSkip();
    HistoryWindow window(history_, shownScale(), parent);
    host_.modal([&] { return window.exec(); });
}

WindowView* Comfort::mainView() const
{
    // The main view is the first view that has a message panel.
    for (WindowView* view : host_.views())
        if (view->messagePanel())
            return view;
    return nullptr;
}

// Any one of these conditions stops skip and auto: no main view, a modal dialog open, the main
// view not active, a Yes or No shown, or no usable Continue button.
Comfort::Next Comfort::canAdvance() const
{
    WindowView* view = mainView();
    if (!view || host_.modalOpen() || QApplication::activeModalWidget() || !view->isActiveWindow())
        return Next::Stop;
    Form& form = view->form();
    if (shown(form, ControlRole::Yes) || shown(form, ControlRole::No))
        return Next::Stop;  // a question waits for the player's answer
    if (!shown(form, ControlRole::Continue))
        return Next::Stop;
    return Next::Press;
}

void Comfort::pressContinue()
{
    WindowView* view = mainView();
    // A missing Continue control, or a widget that is not a push button, means nothing is pressed.
    const Control* next = view ? view->form().withRole(ControlRole::Continue) : nullptr;
    // The same path as the player's click on the button.
    if (auto* button = next ? qobject_cast<QPushButton*>(view->widgetFor(*next)) : nullptr)
        button->click();
}

void Comfort::skipTick()
{
    // Skipping ends by itself as soon as advancing is no longer possible.
    if (canAdvance() != Next::Press) {
        stopSkip();
        return;
    }
    if (skipTimer_.interval() != skipPeriodMs)
        pressContinue();
}

void Comfort::autoTick()
{
    if (canAdvance() != Next::Press) {
        setAutoOn(false);
        return;
    }
    // The click may bring new text, and panelText then restarts the timer. It is started here only
    // when that did not happen, so the delay is never set twice.
    pressContinue();
    if (autoOn_ && !autoTimer_.isActive())
        restartAutoTimer();
}

void Comfort::restartAutoTimer()
{
    autoTimer_.start(autoDelayMs(lastPanelText_));
}

void Comfort::stopSkip()
{
    skipTimer_.stop();
}

void Comfort::panelText(WindowView&, const QString& text)
{
    lastPanelText_ = text;
    // Without a firstReading callback every text counts as already read. Every text goes into the
    // history either way.
    const bool firstTime = firstReading && firstReading(text);
    history_.add(text, firstTime);
    // New text is there to be read, not skipped.
    if (firstTime && !skipsUnread())
        stopSkip();
    if (autoOn_)
        restartAutoTimer();
}

bool Comfort::keyPress(WindowView& view, QKeyEvent& event)
{
    const int key = event.key();
    // The keypad flag is dropped so that Ctrl with the keypad plus or minus, or Alt with the
    // keypad Enter, acts like the main keys.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (key != Qt::Key_Control)
        stopSkip();  // Ctrl with another key is a shortcut, not a skip
    if (modifiers & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Equal:
        case Qt::Key_Plus: setScalePercent(scaleStepUp(scalePercent_)); return true;
        case Qt::Key_Minus: setScalePercent(scaleStepDown(scalePercent_)); return true;
        case Qt::Key_0: followScreen(); return true;
        default: break;
        }
    }
    if (key == Qt::Key_F11 ||
        ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::AltModifier)) {
        setFullscreen(!fullscreen_);
        return true;
    }
    // Everything above works in any view; the reading keys below work only in a view with a
    // message panel.
    if (!view.messagePanel())
        return false;
    if (key == Qt::Key_Control) {
        // Skipping begins only after the hold time; auto-repeat of a held Ctrl does not restart
        // the wait.
        if (!event.isAutoRepeat() && !skipTimer_.isActive())
            skipTimer_.start(skipHoldMs);
        return true;
    }
    const bool control = modifiers == Qt::ControlModifier;
    const bool back = (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) ||
                      (key == Qt::Key_Z && control);
    const bool forward =
        (key == Qt::Key_Y && control) ||
        (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
    // With stepping turned off in the settings, these keys fall through. With a modifier held,
    // that means they are not handled.
    if ((back || forward) && stepsBack()) {
        // Auto would press on at once from where the step led.
        if (autoOn_)
            setAutoOn(false);
        if (back)
            host_.stepBack(view);
        else
            host_.stepForward(view);
        return true;
    }
    // A, H and PageUp act only with no modifier held.
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_A: setAutoOn(!autoOn_); return true;
    case Qt::Key_H:
    case Qt::Key_PageUp: openHistory(&view); return true;
    default: return false;
    }
}

bool Comfort::keyRelease(WindowView&, QKeyEvent& event)
{
    // Auto-repeat sends release events while Ctrl is still held; those are ignored so skipping
    // goes on.
    if (event.key() != Qt::Key_Control || event.isAutoRepeat())
        return false;
    stopSkip();
    return true;
}

void Comfort::activation(WindowView& view, bool active)
{
    // Only losing activation matters, and only for a view with a message panel: both skip and auto
    // stop.
    if (active || !view.messagePanel())
        return;
    stopSkip();
    if (autoOn_)
        setAutoOn(false);
}

}  // namespace kite
