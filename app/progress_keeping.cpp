// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_keeping.hpp"

#include "game/girl_names.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings_controller.hpp"

#include <utility>

namespace kite {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ProgressKeeping::ProgressKeeping(QtGame& game, PlaySession& session)
    : game_(game),
      session_(session)
{
    // The host outlives this: its listeners reach the session only while
    // this lives.
    const std::weak_ptr<ProgressKeeping*> self = self_;
    game_.host.addClickListener([self](Form& form, Control& control) {
        if (const auto keeping = self.lock())
            (*keeping)->session_.beforeClick(form, control);
    });
    game_.host.addEventListener([self] {
        if (const auto keeping = self.lock())
            (*keeping)->session_.afterEvent();
    });
    QtHost& host = game_.host;
    session_.click = [&host](Form& form, Control& control) { host.playerClick(form, control); };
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
    session_.click = nullptr;
    delete manager_.data();
    delete albumWindow_.data();
}

void ProgressKeeping::addToMenu(SettingsController& settings)
{
    settings.addMenuWindow(
        {QStringLiteral("存档管理... (F2)"), Qt::Key_F2, [this] { openSaveManager(); }});
    settings.addMenuWindow(
        {QStringLiteral("结局回顾... (F4)"), Qt::Key_F4, [this] { openAlbum(); }});
}

std::vector<SaveManagerWindow::Row> ProgressKeeping::rows()
{
    std::vector<SaveManagerWindow::Row> rows;
    for (const SaveRow& row : session_.saveRows())
        rows.push_back({fromUtf8(row.key), fromUtf8(row.name), fromUtf8(row.gameDate),
                        fromUtf8(row.figures), fromUtf8(row.written), row.removable, row.loadable});
    return rows;
}

void ProgressKeeping::openSaveManager()
{
    if (!manager_) {
        SaveManagerWindow::Actions actions;
        actions.rows = [this] { return rows(); };
        actions.restore = [this](int row) { return fromUtf8(session_.restore(row)); };
        actions.remove = [this](int row) { return fromUtf8(session_.remove(row)); };
        actions.exportTo = [this](int row, const QString& file) {
            return fromUtf8(session_.exportTo(row, file.toStdString()));
        };
        actions.importFrom = [this](const QString& file) {
            return fromUtf8(session_.importFrom(file.toStdString()));
        };
        manager_ = new SaveManagerWindow(std::move(actions), game_.host.shownScale());
        manager_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        manager_->refresh();
    }
    manager_->show();
    manager_->raise();
    manager_->activateWindow();
}

std::vector<AlbumWindow::Page> ProgressKeeping::albumPages() const
{
    const EndingsAlbum& album = session_.album();
    std::vector<AlbumWindow::Page> pages;
    const auto dayOf = [](const std::optional<AlbumDay>& day) {
        return day ? fromUtf8(albumDayText(*day)) : QString();
    };
    for (int girl = 1; girl <= albumGirls; ++girl) {
        AlbumWindow::Page page;
        page.girl = fromUtf8(girlName(girl));
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome)
            page.outcomes.push_back(
                {fromUtf8(outcomeTitle(outcome)), dayOf(album.outcomeReached(girl, outcome))});
        for (int ending = 1; ending <= endingTexts; ++ending)
            page.endings.push_back(
                {fromUtf8(endingTitle(ending)), dayOf(album.endingReached(girl, ending))});
        pages.push_back(std::move(page));
    }
    return pages;
}

void ProgressKeeping::openAlbum()
{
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
