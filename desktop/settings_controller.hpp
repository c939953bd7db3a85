// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Carries out the player's settings around the game's windows: the volumes
// and mute, the settings window (its key, or a right click on a window's
// bare background), read-aloud of new message text and of buttons reached
// with the keyboard; it also lists the other windows handed to it in the
// same menu. Mute and the settings window are its actions in the host's
// table, whatever key or button gives them. The values themselves are the
// settings' own: every change, from here or elsewhere, comes back through
// their one signal.

#include "desktop/windows/settings_window.hpp"
#include "platform/phrase.hpp"
#include "play/player_settings.hpp"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QContextMenuEvent;
class QFocusEvent;
class QPlainTextEdit;

namespace kite {

class MediaModule;
class QtHost;
class Speech;

class SettingsController : public QObject {
public:
    // host, when given, shows the settings window's text at the windows' scale.
    SettingsController(PlayerSettings& settings, Speech& speech, QtHost* host = nullptr);
    ~SettingsController() override;
    SettingsController(const SettingsController&) = delete;
    SettingsController& operator=(const SettingsController&) = delete;

    // The music and the sound effects follow the volumes from now on.
    void attachMedia(MediaModule* media);

    void toggleMute();
    void openSettingsWindow();
    SettingsWindow* settingsWindow() const;

    // Another window of the features around the game, in the right-click
    // menu below the settings.
    struct MenuWindow {
        Template menuText;  // "存档管理... (F2)"
        std::function<void()> open;
    };
    void addMenuWindow(MenuWindow window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool contextMenu(QWidget* widget, QContextMenuEvent& event);
    void focused(QWidget* widget, QFocusEvent& event);
    void watchPanels(QWidget* view);
    void panelChanged(QPlainTextEdit* panel);
    void applySound();
    // Every window in the characters the settings ask for.
    void applyScript();
    SettingsWindow::Facts facts();

    PlayerSettings& settings_;
    Speech& speech_;
    QtHost* host_;
    MediaModule* media_ = nullptr;
    QPointer<SettingsWindow> window_;
    std::vector<MenuWindow> menuWindows_;
    Signal<const Settings&, const Settings&>::Connection settingsChanged_;
    bool convertingPanels_ = false;
};

}  // namespace kite
