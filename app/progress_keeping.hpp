// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play session's save manager (F2) and endings album (F4) as Qt
// windows, drawn from its plain data, their buttons handed to it. What
// they do is the session's.

#include "desktop/windows/album_window.hpp"
#include "desktop/windows/save_manager_window.hpp"
#include "play/play_session.hpp"

#include <QPointer>
#include <QString>

#include <vector>

namespace kite {

class QtGame;
class SettingsController;

class ProgressKeeping {
public:
    // The game's own session, or another one on the same game (the
    // screenshots' records).
    explicit ProgressKeeping(QtGame& game);
    ProgressKeeping(QtGame& game, PlaySession& session);
    ~ProgressKeeping();
    ProgressKeeping(const ProgressKeeping&) = delete;
    ProgressKeeping& operator=(const ProgressKeeping&) = delete;

    // Their actions in the host's table (F2 and F4, and whatever else
    // gives them), and the right-click menu below 设置.
    void addToMenu(SettingsController& settings);

    void openSaveManager();
    void openAlbum();
    SaveManagerWindow* saveManager() const { return manager_; }
    AlbumWindow* albumWindow() const { return albumWindow_; }

private:
    AlbumWindow::Gallery albumPages() const;
    std::vector<SaveManagerWindow::Row> rows();

    QtGame& game_;
    PlaySession& session_;
    QPointer<SaveManagerWindow> manager_;
    QPointer<AlbumWindow> albumWindow_;
    Signal<>::Connection savesChanged_;
    Signal<>::Connection albumChanged_;
    // Whether the host's table carries out this one's actions.
    bool inTable_ = false;
};

}  // namespace kite
