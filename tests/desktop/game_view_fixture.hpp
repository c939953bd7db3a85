// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game on the Qt view with scripted draws, name box and media and
// settings kept in memory, walked to the main window, with helpers to find a
// control's widget.

#include "core/main_window.hpp"
#include "desktop/qt_game.hpp"
#include "game/windows.hpp"
#include "play/player_settings.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace kite::testing {

// Keeps the settings in memory and counts the times they were kept.
class CountingStore : public MemorySettingsStore {
public:
    using MemorySettingsStore::MemorySettingsStore;
    bool save(const Settings& settings) override
    {
        ++saves;
        return MemorySettingsStore::save(settings);
    }
    int saves = 0;
};

class GameViewFixture : public ::testing::Test {
protected:
    // dataFolder: where the play session keeps its files; empty: a folder
    // of this test only.
    explicit GameViewFixture(std::filesystem::path dataFolder = {})
        : game(gameDesign(), QtGame::Services{.random = &random,
                                              .inputBox = &names,
                                              .media = &media,
                                              .settings = &settings,
                                              .dataFolder = std::move(dataFolder)})
    {
        game.start();
    }

    WindowView& view(const char* form)
    {
        WindowView* v = game.host.viewFor(form);
        EXPECT_NE(v, nullptr) << form << " has no view";
        return *v;
    }
    template <typename Widget = QWidget>
    Widget* widget(const char* form, const char* control)
    {
        WindowView& v = view(form);
        return qobject_cast<Widget*>(v.widgetFor(*v.form().find(control)));
    }
    MainWindow& main() { return *dynamic_cast<MainWindow*>(game.app().find("Form4")); }
    // From the first window to a new game's main window, active.
    void toMainWindow()
    {
        names.answer("小明");
        QTest::mouseClick(widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
        QTest::mouseClick(widget<QPushButton>("Form2", "Command1"), Qt::LeftButton);
        ASSERT_NE(game.app().find("Form4"), nullptr);
        view("Form4").activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view("Form4")));
    }
    Comfort& comfort() { return game.comfort(); }

    CountingStore store;
    PlayerSettings settings{store};
    ScriptedRandom random;
    ScriptedInputBox names;
    RecordingMedia media;
    QtGame game;
};

}  // namespace kite::testing
