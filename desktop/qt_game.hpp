// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the Qt platform: the windows, the host that shows them, the
// platform services, the play session around the game and the player's
// settings. The game's design comes from the caller, so the view knows no
// game; tests may hand in scripted services instead.

#include "desktop/clock_random.hpp"
#include "desktop/comfort.hpp"
#include "desktop/qt_host.hpp"
#include "desktop/qt_input_box.hpp"
#include "platform/application.hpp"
#include "platform/disc/disc_drives.hpp"
#include "play/play_session.hpp"
#include "play/player_settings.hpp"

#include <filesystem>
#include <memory>
#include <string>

class QApplication;
class QTemporaryDir;

namespace kite {

class LazyMedia;
class MediaModule;

// The program's name and version, for the command line's answers; needs no
// application object.
void nameApplication();
// Font, names and quitting rules of the Qt application. The name the desktop
// shows comes with the game.
void setUpApplication(QApplication& application);

class QtGame {
public:
    struct Services {
        Random* random = nullptr;
        InputBox* inputBox = nullptr;
        Media* media = nullptr;
        // Where the real media find the disc drives E: to I:.
        DriveChoices drives = {};
        // The real media's module; empty: beside the program or where it is
        // installed.
        std::filesystem::path mediaModule = {};
        // The player's settings; null: the defaults, kept for this run only.
        PlayerSettings* settings = nullptr;
        // Where the play session keeps the saves, the album and the texts
        // read; empty: a folder of this run only.
        std::filesystem::path dataFolder = {};
    };
    explicit QtGame(const GameDesign& design);
    // soundFont: the player's General MIDI soundfont for the real media back
    // end; empty: one that Debian installs.
    QtGame(const GameDesign& design, Services services, std::filesystem::path soundFont = {});
    ~QtGame();

    // Shows the game's first window.
    void start();

    QtHost host;
    Application& app() { return *app_; }
    PlayerSettings& settings() { return *settings_; }
    // Autosaves, the save manager's work, the album, pace, history, steps.
    PlaySession& session() { return *session_; }
    // Scale and fullscreen, and the session's pace, history and steps on
    // this view.
    Comfort& comfort() { return *comfort_; }
    // The real media back ends; null when the services brought their own.
    MediaModule* realMedia() const;

private:
    std::string firstWindow_;
    ClockRandom clockRandom_;
    QtInputBox inputBox_{host};
    std::unique_ptr<LazyMedia> media_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Application> app_;
    MemorySettingsStore runOnlyStore_;
    std::unique_ptr<PlayerSettings> ownSettings_;
    PlayerSettings* settings_;
    std::unique_ptr<QTemporaryDir> runOnlyFolder_;
    std::unique_ptr<PlaySession> session_;
    std::unique_ptr<Comfort> comfort_;
};

}  // namespace kite
