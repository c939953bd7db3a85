// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out the player's settings around the game's windows: the volumes
// and mute (M), the settings window (F1, or a right click on a window's bare
// background), read-aloud of new message text and of buttons reached with the
// keyboard. It watches the game's windows through an application-wide event
// filter and keeps the keys it uses from ever reaching the game.

#include "platform/qt/settings.hpp"

#include <QObject>
#include <QPointer>

#include <functional>

class QContextMenuEvent;
class QFocusEvent;
class QKeyEvent;
class QPlainTextEdit;

namespace kite {

class Comfort;
class MediaModule;
class SettingsWindow;
class Speech;

class SettingsController : public QObject {
public:
    // The settings are shared with the rest of the view, which may change
    // them too; `save` writes them after every change made here.
    SettingsController(Settings& settings, std::function<void()> save, Speech& speech);
    ~SettingsController() override;
    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    // The music and the sound effects follow the volumes from now on.
    void attachMedia(MediaModule* media);
    // The scale, fullscreen and auto speed are the comfort layer's: the
    // window hands their changes to it and shows the changes it makes.
    void attachComfort(Comfort& comfort);

    const Settings& settings() const { return settings_; }
    // Applies and saves.
    void update(const Settings& settings);
    // Brings the settings window up to date after a change made elsewhere.
    void refresh();
    void toggleMute();
    void openSettingsWindow();
    SettingsWindow* settingsWindow() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QWidget* widget, QKeyEvent& event);
    bool contextMenu(QWidget* widget, QContextMenuEvent& event);
    void focused(QWidget* widget, QFocusEvent& event);
    void watchPanels(QWidget* view);
    void panelChanged(QPlainTextEdit* panel);
    void applySound();

    Settings& settings_;
    std::function<void()> save_;
    Speech& speech_;
    MediaModule* media_ = nullptr;
    Comfort* comfort_ = nullptr;
    QPointer<SettingsWindow> window_;
};

}  // namespace kite
