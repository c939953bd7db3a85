// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the browser's player has around the game, kept in the module beside
// it: stepping back and forward, skip and auto-advance on the page's clock,
// the message history with what was read before, the settings, the
// autosaves and backups behind the save manager, and the endings album. The
// page draws it all and keeps none of it. It watches the game from outside:
// no rule, no window and no driver sees it.

#include "platform/application.hpp"
#include "platform/player_settings.hpp"
#include "progress/autosaves.hpp"
#include "progress/endings_album.hpp"
#include "progress/read_texts.hpp"
#include "progress/save_shelf.hpp"
#include "progress/step_history.hpp"

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

class MainWindow;

class WebPlay {
public:
    // `folder` is the save folder; `store` keeps the settings; `topWindow`
    // names the window the player sees on top.
    WebPlay(Application& app, SettingsStore& store, std::filesystem::path folder,
            std::function<const Form*()> topWindow);

    StepHistory& steps() { return steps_; }
    const Settings& settings() const { return settings_.current(); }

    // Around each click or key of the player, so that it can be taken back,
    // and after every event that reached the game.
    void click(Form& form, Control& control);
    void key(Form& form, int keyCode);
    void afterEvent();
    // The page's clock moved on by `ms`, after the game's timers had their turn.
    void advance(double ms);

    // One of the actions of the table; false when it does nothing now.
    bool perform(std::string_view action);
    // Sets one setting from its key and its value as the settings file writes it.
    bool setSetting(std::string_view key, std::string_view value);

    // The table of actions with the keys bound to them, as JSON.
    static std::string actionsJson();
    // Auto, skipping, the steps, the last new text and the settings, as JSON.
    std::string stateJson() const;
    // What the panel said, oldest first, each with whether it was read for
    // the first time ever, as JSON.
    std::string historyJson() const;
    // The save manager's rows, newest first, as JSON.
    std::string savesJson();
    // "restore", "remove" or "export" on a row of the last savesJson, or
    // "import" of a file: what to tell the player.
    std::string saveOperation(std::string_view operation, int row, std::string_view file);
    // The album's pages, one a girl, as JSON.
    std::string albumJson() const;

private:
    MainWindow* mainWindow() const;
    bool canAdvance() const;
    void pressContinue();
    void watchPanel();
    void setAuto(bool on);
    void stopSkip() { skipping_ = false; }
    double autoDelayMs() const;
    std::string loadNowOrLater();
    template <typename Action>
    void playerAction(Form& form, const Control* control, Action action);

    Application& app_;
    PlayerSettings settings_;
    std::function<const Form*()> topWindow_;
    StepHistory steps_;
    SaveShelf shelf_;
    AutosaveWatch autosaves_{shelf_};
    ReadTexts readTexts_;
    std::filesystem::path albumFile_;
    EndingsAlbum album_;
    std::vector<ShelfEntry> entries_;

    struct Message {
        std::string text;
        bool firstReading = false;
    };
    std::deque<Message> history_;
    std::string panelText_;
    int textsShown_ = 0;    // how many new texts the panel has shown
    bool loading_ = false;  // the action under way is the notebook's load
    bool autoOn_ = false;
    double autoWaitedMs_ = 0;
    bool skipping_ = false;
    double skipWaitedMs_ = 0;
};

}  // namespace kite
