// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/settings_controller.hpp"

#include "platform/media_module.hpp"
#include "platform/qt/comfort.hpp"
#include "platform/qt/settings_window.hpp"
#include "platform/qt/speech.hpp"
#include "platform/qt/window_view.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace kite {

namespace {

// The game window a widget belongs to; null for any other window (the input
// box, message boxes, this settings window).
WindowView* gameWindowOf(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget ? dynamic_cast<WindowView*>(widget->window()) : nullptr;
}

// Whether a point of the window falls on one of the game's controls, rather
// than on the window's bare background.
bool onControl(const WindowView& view, QPoint at)
{
    const QWidget* hit = view.childAt(at);
    if (!hit)
        return false;
    for (const Control* control : view.form().controls())
        if (const QWidget* widget = view.widgetFor(*control);
            widget && (widget == hit || widget->isAncestorOf(hit)))
            return true;
    return false;
}

// The text of the panel last seen, to tell what a change added.
const char* const seenTextProperty = "kiteSeenText";

}  // namespace

SettingsController::SettingsController(Settings& settings, std::function<void()> save,
                                       Speech& speech)
    : settings_(settings),
      save_(std::move(save)),
      speech_(speech)
{
    qApp->installEventFilter(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<WindowView*>(window))
            watchPanels(window);
}

SettingsController::~SettingsController()
{
    delete window_.data();
}

SettingsWindow* SettingsController::settingsWindow() const
{
    return window_;
}

void SettingsController::attachMedia(MediaModule* media)
{
    media_ = media;
    applySound();
}

void SettingsController::applySound()
{
    if (media_)
        media_->setSoundLevels({settings_.musicVolume, settings_.effectsVolume, settings_.muted});
}

void SettingsController::attachComfort(Comfort& comfort)
{
    comfort_ = &comfort;
    comfort.changed = [this] { refresh(); };
}

void SettingsController::update(const Settings& settings)
{
    const Settings before = settings_;
    settings_ = settings;
    applySound();
    if (comfort_) {
        // The comfort layer keeps its own state: it is told, and it writes
        // back what it made of the change.
        if (settings.scalePercent != before.scalePercent) {
            if (settings.scalePercent == 0)
                comfort_->followScreen();
            else
                comfort_->setScalePercent(settings.scalePercent);
        }
        if (settings.fullscreen != before.fullscreen)
            comfort_->setFullscreen(settings.fullscreen);
        if (settings.autoSpeed != before.autoSpeed)
            comfort_->setAutoSpeed(settings.autoSpeed);
    }
    refresh();
    if (save_)
        save_();
}

void SettingsController::refresh()
{
    if (window_)
        window_->setSettings(settings_);
}

void SettingsController::toggleMute()
{
    Settings next = settings_;
    next.muted = !next.muted;
    update(next);
}

void SettingsController::openSettingsWindow()
{
    if (!window_) {
        SettingsWindow::Facts facts;
        facts.speechUnavailable = speech_.unavailableReason();
        if (media_)
            facts.soundFontInUse = QString::fromStdString(media_->soundFont().string());
        window_ = new SettingsWindow(settings_, facts);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        if (comfort_)
            comfort_->fitDialog(*window_);
        window_->changed = [this](const Settings& s) { update(s); };
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool SettingsController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(qobject_cast<QWidget*>(watched), static_cast<QKeyEvent&>(*event));
    case QEvent::ContextMenu:
        return contextMenu(qobject_cast<QWidget*>(watched),
                           static_cast<QContextMenuEvent&>(*event));
    case QEvent::FocusIn:
        focused(qobject_cast<QWidget*>(watched), static_cast<QFocusEvent&>(*event));
        break;
    case QEvent::Show:
        if (auto* view = dynamic_cast<WindowView*>(watched))
            watchPanels(view);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

bool SettingsController::keyPressed(QWidget* widget, QKeyEvent& event)
{
    if (!widget || !gameWindowOf(widget))
        return false;
    const auto modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    if (event.key() == Qt::Key_F1) {
        openSettingsWindow();
        return true;
    }
    if (event.key() == Qt::Key_M && !event.isAutoRepeat()) {
        toggleMute();
        return true;
    }
    return false;
}

bool SettingsController::contextMenu(QWidget* widget, QContextMenuEvent& event)
{
    auto* view = dynamic_cast<WindowView*>(widget);
    if (!view)
        return false;  // a control's own menu, if it has one, or on to its window
    // A control that has no menu of its own passes the event on to its
    // window: a right click on a control does nothing.
    if (onControl(*view, event.pos()))
        return true;
    QMenu menu(view);
    QAction* open = menu.addAction(QStringLiteral("设置... (F1)"));
    if (menu.exec(event.globalPos()) == open)
        openSettingsWindow();
    return true;
}

void SettingsController::focused(QWidget* widget, QFocusEvent& event)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !settings_.readAloud || !gameWindowOf(button))
        return;
    if (event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
        event.reason() == Qt::ShortcutFocusReason)
        speech_.say(button->text());
}

void SettingsController::watchPanels(QWidget* view)
{
    for (QPlainTextEdit* panel : view->findChildren<QPlainTextEdit*>()) {
        if (panel->property(seenTextProperty).isValid())
            continue;
        panel->setProperty(seenTextProperty, panel->toPlainText());
        connect(panel, &QPlainTextEdit::textChanged, this, [this, panel] { panelChanged(panel); });
    }
}

void SettingsController::panelChanged(QPlainTextEdit* panel)
{
    const QString before = panel->property(seenTextProperty).toString();
    const QString now = panel->toPlainText();
    panel->setProperty(seenTextProperty, now);
    if (!settings_.readAloud)
        return;
    // Text added below what was there is read on its own.
    const QString added = now.startsWith(before) ? now.mid(before.size()) : now;
    if (!added.trimmed().isEmpty())
        speech_.say(added.trimmed());
}

}  // namespace kite
