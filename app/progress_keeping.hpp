// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The features that keep the player's progress, wired to the Qt game: an
// autosave when the hero is back in his room on a new day and before the
// confession, a backup of "kite3.rec" before each save with the notebook,
// the save manager (F2) and the endings album (F4). They watch the game
// from outside: the rules, the windows and the driver never see them.

#include "platform/qt/album_window.hpp"
#include "platform/qt/save_manager_window.hpp"
#include "platform/signal.hpp"
#include "progress/autosaves.hpp"
#include "progress/endings_album.hpp"
#include "progress/save_shelf.hpp"

#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kite {

class Control;
class Form;
class MainWindow;
class QtGame;
class SettingsController;

class ProgressKeeping {
public:
    // `folder` is the data folder, which holds "kite3.rec" and the album;
    // `today` the player's day, for the album.
    ProgressKeeping(QtGame& game, std::filesystem::path folder,
                    std::function<AlbumDay()> today = {});
    ~ProgressKeeping();
    ProgressKeeping(const ProgressKeeping&) = delete;
    ProgressKeeping& operator=(const ProgressKeeping&) = delete;

    // F2 and F4, and the right-click menu below 设置.
    void addToMenu(SettingsController& settings);

    void openSaveManager();
    void openAlbum();
    SaveManagerWindow* saveManager() const { return manager_; }
    AlbumWindow* albumWindow() const { return albumWindow_; }
    const EndingsAlbum& album() const { return album_; }
    SaveShelf& shelf() { return shelf_; }

private:
    void moment(const Moment& moment);
    void afterEvent();
    // Reads the notebook's record as it is now on disk.
    void rememberNotebook();
    MainWindow* mainWindow() const;
    AlbumWindow::Gallery albumPages() const;

    // The save manager's rows and buttons.
    std::vector<SaveManagerWindow::Row> rows();
    QString restore(int row);
    QString remove(int row);
    QString exportTo(int row, const QString& file);
    QString importFrom(const QString& file);
    // After a restore: loads "kite3.rec" as the notebook's 读取进度 does,
    // when the player could press it now.
    QString loadNowOrLater();

    QtGame& game_;
    SaveShelf shelf_;
    AutosaveWatch autosaves_{shelf_};
    // The notebook's record as last read or written: what a save replaces.
    std::optional<SaveRecord> notebook_;
    Signal<const Moment&>::Connection moments_;
    std::filesystem::path albumFile_;
    EndingsAlbum album_;
    std::function<AlbumDay()> today_;
    std::vector<ShelfEntry> entries_;
    QPointer<SaveManagerWindow> manager_;
    QPointer<AlbumWindow> albumWindow_;
    std::shared_ptr<ProgressKeeping*> self_ = std::make_shared<ProgressKeeping*>(this);
};

}  // namespace kite
