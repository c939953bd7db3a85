// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/settings_controller.hpp"

#include "desktop/accessibility/speech.hpp"
#include "desktop/media/media_module.hpp"
#include "desktop/original_text.hpp"
#include "desktop/qt_host.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"
#include "desktop/window_view.hpp"
#include "desktop/windows/settings_window.hpp"
#include "play/language_choice.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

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

SettingsController::SettingsController(PlayerSettings& settings, Speech& speech, QtHost* host)
    : settings_(settings),
      speech_(speech),
      host_(host)
{
    settingsChanged_ =
        settings_.changed.connect([this](const Settings& before, const Settings& now) {
            applySound();
            if (now.script != before.script)
                applyScript();
            if (window_)
                window_->setSettings(now);
        });
    if (host_) {
        host_->actions.setHandler(PlayerAction::Settings, [this](QWidget&) {
            openSettingsWindow();
            return true;
        });
        host_->actions.setHandler(PlayerAction::Mute, [this](QWidget&) {
            toggleMute();
            return true;
        });
    }
    qApp->installEventFilter(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (dynamic_cast<WindowView*>(window))
            watchPanels(window);
}

SettingsController::~SettingsController()
{
    if (host_)
        for (PlayerAction action : {PlayerAction::Settings, PlayerAction::Mute})
            host_->actions.setHandler(action, {});
    delete window_.data();
}

SettingsWindow* SettingsController::settingsWindow() const
{
    return window_;
}

void SettingsController::addMenuWindow(MenuWindow window)
{
    menuWindows_.push_back(std::move(window));
}

void SettingsController::attachMedia(MediaModule* media)
{
    media_ = media;
    applySound();
}

void SettingsController::applySound()
{
    if (!media_)
        return;
    const Settings& now = settings_.current();
    media_->setSoundLevels({now.musicVolume, now.effectsVolume, now.muted});
}

void SettingsController::applyScript()
{
    setShownScript(chosenScript(settings_.current().script, QLocale::system()));
    setShownLanguage(chosenLanguage(settings_.current().script, messagesLocaleOfThisProcess()));
    // The panel's text in other characters is nothing new to read aloud.
    convertingPanels_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* view = dynamic_cast<WindowView*>(window))
            view->showScript();
    convertingPanels_ = false;
    // Read-aloud may have a voice for one language and none for the other.
    if (window_)
        window_->setFacts(facts());
    sayOwnTextsAgain();
}

SettingsWindow::Facts SettingsController::facts()
{
    SettingsWindow::Facts facts;
    facts.speechUnavailable = speech_.unavailableReason();
    if (media_)
        facts.soundFontInUse = QString::fromStdString(media_->soundFont().string());
    return facts;
}

void SettingsController::toggleMute()
{
    settings_.edit([](Settings& s) { s.muted = !s.muted; });
}

void SettingsController::openSettingsWindow()
{
    if (!window_) {
        window_ = new SettingsWindow(settings_.current(), facts());
        window_->setAttribute(Qt::WA_DeleteOnClose);
        if (host_)
            host_->fitDialog(*window_);
        window_->changed = [this](const Settings& s) { settings_.change(s); };
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool SettingsController::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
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
    QAction* open = menu.addAction(shownOwn(T("desktop.menu.settings", "设置... (F1)")));
    std::vector<std::pair<QAction*, std::function<void()>>> others;
    for (const MenuWindow& window : menuWindows_)
        others.emplace_back(menu.addAction(shownOwn(window.menuText)), window.open);
    // For learners, and only while the game reads in English.
    QAction* original = nullptr;
    if (shownLanguage() == Language::English) {
        original =
            menu.addAction(shownOwn(T("desktop.menu.show_original", "在英文下面显示中文原文 (O)")));
        original->setCheckable(true);
        original->setChecked(settings_.current().showOriginal);
    }
    QAction* chosen = menu.exec(event.globalPos());
    if (chosen && chosen == open)
        openSettingsWindow();
    if (chosen && chosen == original)
        kite::toggleOriginal(settings_);
    for (const auto& [action, openIt] : others)
        if (chosen && chosen == action)
            openIt();
    return true;
}

void SettingsController::focused(QWidget* widget, QFocusEvent& event)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button || !settings_.current().readAloud || !gameWindowOf(button))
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
    if (!settings_.current().readAloud || convertingPanels_)
        return;
    // Text added below what was there is read on its own.
    const QString added = now.startsWith(before) ? now.mid(before.size()) : now;
    if (!added.trimmed().isEmpty())
        speech_.say(added.trimmed());
}

}  // namespace kite
