// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_keeping.hpp"

#include "desktop/qt_game.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/settings_file.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/site_address.hpp"
#include "game/girl_names.hpp"
#include "play/ability_sheet.hpp"
#include "play/album_gallery.hpp"
#include "play/save_code.hpp"

#include <utility>

namespace kite {

namespace {

// Converts the session's UTF-8 text with an explicit length, so the string_view need not end in a
// null.
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Delegates to the two-argument constructor, passing the game's own session.
ProgressKeeping::ProgressKeeping(QtGame& game) : ProgressKeeping(game, game.session())
{}

ProgressKeeping::ProgressKeeping(QtGame& game, PlaySession& session)
    : game_(game),
      session_(session)
{
    // A change to the saves or the album refreshes only a window that is open; before the first
    // opening the pointer is null and nothing happens.
    savesChanged_ = session_.savesChanged.connect([this] {
        if (manager_)
            manager_->refresh();
    });
    albumChanged_ = session_.albumChanged.connect([this] {
        if (albumWindow_)
            albumWindow_->refresh();
    });
}

ProgressKeeping::~ProgressKeeping()
{
    // The handlers capture this, so they are cleared on destruction, but only when addToMenu has
    // put them into the table.
    if (inTable_)
        for (PlayerAction action : {PlayerAction::SaveManager, PlayerAction::Album})
            game_.host.actions.setHandler(action, {});
    delete manager_.data();
    delete albumWindow_.data();
}

// Each window gets a menu entry and a handler for its player action, and both paths open the same
// window. The handlers return true to mark the action as handled.
void ProgressKeeping::addToMenu(SettingsController& settings)
{
    settings.addMenuWindow(
        {T("desktop.menu.save_manager", "存档管理... (F2)"), [this] { openSaveManager(); }});
    settings.addMenuWindow({T("desktop.menu.album", "结局回顾... (F4)"), [this] { openAlbum(); }});
    ViewActions& actions = game_.host.actions;
    actions.setHandler(PlayerAction::SaveManager, [this](QWidget&) {
        openSaveManager();
        return true;
    });
    actions.setHandler(PlayerAction::Album, [this](QWidget&) {
        openAlbum();
        return true;
    });
    inTable_ = true;
}

std::vector<SaveManagerWindow::Row> ProgressKeeping::rows()
{
    std::vector<SaveManagerWindow::Row> rows;
    const QString site = siteAddress(settingsPath());
    for (const SaveRow& row : session_.saveRows()) {
        SaveManagerWindow::Row shown;
        // rows.size() is the index of the row being built, because exactly one row is pushed for
        // each save row.
        const std::string code = session_.codeOf(static_cast<int>(rows.size()));
        shown.code = fromUtf8(code);
        // A link is built only when both a site address and a code exist; otherwise the link stays
        // empty.
        if (!site.isEmpty() && !code.empty())
            shown.link = fromUtf8(saveCodeLink(site.toStdString(), code));
        shown.key = fromUtf8(row.key);
        shown.name = shownPlayText(row.name, row.nameWords);
        shown.gameDate = shownPlayText(row.gameDate, row.gameDateWords);
        shown.figures = shownPlayText(row.figures, row.figuresWords);
        // Windows line ends in the sheet are turned into single newlines.
        shown.sheet = shownPlayText(row.sheet, row.sheetWords).replace("\r\n", "\n");
        shown.written = shownPlayText(row.written, {});
        shown.removable = row.removable;
        shown.loadable = row.loadable;
        rows.push_back(shown);
    }
    return rows;
}

void ProgressKeeping::openSaveManager()
{
    // The window is built on the first opening; while it exists, opening it again only refreshes
    // it.
    if (!manager_) {
        SaveManagerWindow::Actions actions;
        actions.rows = [this] { return rows(); };
        // Each answer in the words the session told it with.
        const auto told = [this](const std::string& answer) {
            return answer.empty() ? QString() : shownPlayText(answer, session_.toldWords());
        };
        actions.restore = [this, told](int row) { return told(session_.restore(row)); };
        actions.remove = [this, told](int row) { return told(session_.remove(row)); };
        actions.exportTo = [this, told](int row, const QString& file) {
            return told(session_.exportTo(row, file.toStdString()));
        };
        actions.importFrom = [this, told](const QString& file) {
            return told(session_.importFrom(file.toStdString()));
        };
        // A code import answers with whether the code was taken and its own message, in its own
        // words rather than the session's told words.
        actions.importCode = [this](const QString& code) {
            const PlaySession::CodeImport answer = session_.importCode(code.toStdString());
            return std::pair{answer.taken, shownPlayText(answer.told, answer.toldWords)};
        };
        manager_ = new SaveManagerWindow(std::move(actions), game_.host.shownScale());
        // The window deletes itself when it is closed.
        manager_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        manager_->refresh();
    }
    // Together with raise and activateWindow, this brings a window that is already open to the
    // front.
    manager_->show();
    manager_->raise();
    manager_->activateWindow();
}

AlbumWindow::Gallery ProgressKeeping::albumPages() const
{
    // A reached cell shows its day, and one not yet reached shows its note instead.
    const auto cellOf = [](const AlbumCell& c) {
        return AlbumWindow::Cell{shownPlayText(c.title, c.titleWords),
                                 fromUtf8(c.backdrop),
                                 fromUtf8(c.picture),
                                 c.reached,
                                 c.reached ? fromUtf8(c.day) : shownPlayText(c.note, c.noteWords),
                                 shownPlayText(c.name, c.nameWords)};
    };
    const AlbumGallery model = albumGallery(session_.album());
    AlbumWindow::Gallery gallery;
    for (const AlbumGirl& girl : model.girls) {
        AlbumWindow::Page page{shownPlayText(girl.name, girl.nameWords),
                               fromUtf8(girl.portrait),
                               shownPlayText(girl.count, girl.countWords),
                               {},
                               {}};
        // Outcome cells go to the page's outcomes and every other kind goes to its endings, each
        // list keeping the model's order.
        for (const AlbumCell& c : girl.cells)
            (c.kind == AlbumCellKind::Outcome ? page.outcomes : page.endings).push_back(cellOf(c));
        gallery.pages.push_back(std::move(page));
    }
    gallery.count = shownPlayText(model.count, model.countWords);
    return gallery;
}

void ProgressKeeping::openAlbum()
{
    // Built the same way as the save manager: created once, with albumPages as the source of its
    // pages, and refreshed on later openings.
    if (!albumWindow_) {
        albumWindow_ = new AlbumWindow([this] { return albumPages(); }, game_.host.shownScale());
        albumWindow_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        albumWindow_->refresh();
    }
    albumWindow_->show();
    albumWindow_->raise();
    albumWindow_->activateWindow();
}

}  // namespace kite
