// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progress_keeping.hpp"

#include "core/main_window.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings_controller.hpp"
#include "progress/ability_sheet.hpp"
#include "progress/album_gallery.hpp"

#include <QAbstractButton>
#include <QDate>
#include <QDateTime>

#include <cstdio>
#include <utility>

namespace kite {

namespace fs = std::filesystem;

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

AlbumDay localToday()
{
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

QString kindName(ShelfKind kind)
{
    switch (kind) {
    case ShelfKind::Notebook: return QStringLiteral("笔记本存档");
    case ShelfKind::Autosave: return QStringLiteral("自动存档");
    case ShelfKind::Backup: return QStringLiteral("备份");
    }
    return {};
}

QString writtenText(std::chrono::system_clock::time_point written)
{
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(written.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool usable(const Control& c)
{
    return Form::enabledWithContainers(c) && Form::shownWithContainers(c);
}

void warn(const char* what, const Failure& failure)
{
    if (!failure.empty())
        std::fprintf(stderr, "kite3: %s: %s\n", what, failure.c_str());
}

}  // namespace

ProgressKeeping::ProgressKeeping(QtGame& game, fs::path folder, std::function<AlbumDay()> today)
    : game_(game),
      shelf_(folder),
      albumFile_(folder / albumFileName),
      today_(today ? std::move(today) : localToday)
{
    warn("the endings album could not be read", loadAlbum(albumFile_, album_));
    rememberNotebook();
    moments_ = game_.app().moments.connect([this](const Moment& m) { moment(m); });
    // The host outlives this: its listeners reach it only while it lives.
    const std::weak_ptr<ProgressKeeping*> self = self_;
    game_.host.addEventListener([self] {
        if (const auto keeping = self.lock())
            (*keeping)->afterEvent();
    });
}

ProgressKeeping::~ProgressKeeping()
{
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

MainWindow* ProgressKeeping::mainWindow() const
{
    return dynamic_cast<MainWindow*>(game_.app().find("Form4"));
}

void ProgressKeeping::rememberNotebook()
{
    SaveRecord record;
    if (readSaveFile(shelf_.notebookFile(), record).empty())
        notebook_ = record;
    else
        notebook_.reset();
}

void ProgressKeeping::moment(const Moment& moment)
{
    if (moment.kind == MomentKind::Saved) {
        // The notebook's 保存进度 replaced the record: the one before is kept.
        if (notebook_)
            warn("the saved game could not be kept as a backup", shelf_.keepReplaced(*notebook_));
        rememberNotebook();
    }
    if (moment.kind == MomentKind::Loaded)
        rememberNotebook();
    MainWindow* w = mainWindow();
    if (!w)
        return;
    const int written = autosaves_.written();
    warn("the autosave was not written", autosaves_.observe(moment, w->state));
    if (manager_ && autosaves_.written() != written)
        manager_->refresh();
}

void ProgressKeeping::afterEvent()
{
    MainWindow* w = mainWindow();
    if (!w)
        return;
    if (observeEndings(*w, album_, today_())) {
        warn("the endings album was not written", saveAlbum(albumFile_, album_));
        if (albumWindow_)
            albumWindow_->refresh();
    }
}

std::vector<SaveManagerWindow::Row> ProgressKeeping::rows()
{
    entries_ = shelf_.entries();
    std::vector<SaveManagerWindow::Row> rows;
    for (const ShelfEntry& entry : entries_) {
        SaveManagerWindow::Row row;
        row.key = QString::fromStdString(entry.file.string());
        row.name = entry.beforeConfession ? QStringLiteral("自动存档(表白前)")
                                          : kindName(entry.kind);
        if (entry.record) {
            row.gameDate = fromUtf8(gameDateOf(*entry.record));
            row.figures = fromUtf8(figuresOf(*entry.record));
            row.sheet = fromUtf8(abilitySheetOf(*entry.record)).replace("\r\n", "\n");
        } else {
            row.figures = fromUtf8(entry.problem);
        }
        row.written = writtenText(entry.written);
        row.removable = entry.kind != ShelfKind::Notebook;
        row.loadable = entry.record.has_value();
        rows.push_back(row);
    }
    return rows;
}

QString ProgressKeeping::loadNowOrLater()
{
    MainWindow* w = mainWindow();
    WindowView* view = w ? game_.host.viewFor("Form4") : nullptr;
    auto* load = view ? qobject_cast<QAbstractButton*>(view->widgetFor(w->Command16)) : nullptr;
    if (load && usable(w->Command16) && load->isEnabled()) {
        // The player's own click on 读取进度, by the same path.
        load->click();
        return QStringLiteral("已放入 kite3.rec 并读取,请继续吧。");
    }
    return QStringLiteral("已放入 kite3.rec。回到房间后,打开笔记本按“读取进度”即可继续这份进度。");
}

QString ProgressKeeping::restore(int row)
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    const Failure failure = shelf_.restore(entries_[static_cast<std::size_t>(row)]);
    rememberNotebook();
    if (!failure.empty())
        return QStringLiteral("恢复失败:") + fromUtf8(failure);
    return loadNowOrLater();
}

QString ProgressKeeping::remove(int row)
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    if (Failure failure = shelf_.remove(entries_[static_cast<std::size_t>(row)]); !failure.empty())
        return QStringLiteral("删除失败:") + fromUtf8(failure);
    return QStringLiteral("已删除。");
}

QString ProgressKeeping::exportTo(int row, const QString& file)
{
    if (row < 0 || row >= static_cast<int>(entries_.size()))
        return {};
    const fs::path target(file.toStdString());
    if (Failure failure = shelf_.exportTo(entries_[static_cast<std::size_t>(row)], target);
        !failure.empty())
        return QStringLiteral("导出失败:") + fromUtf8(failure);
    return QStringLiteral("已导出到 ") + file;
}

QString ProgressKeeping::importFrom(const QString& file)
{
    const Failure failure = shelf_.importFrom(fs::path(file.toStdString()));
    rememberNotebook();
    if (!failure.empty())
        return QStringLiteral("导入失败:") + fromUtf8(failure) + QStringLiteral(",存档没有改变。");
    return loadNowOrLater();
}

void ProgressKeeping::openSaveManager()
{
    if (!manager_) {
        SaveManagerWindow::Actions actions;
        actions.rows = [this] { return rows(); };
        actions.restore = [this](int row) { return restore(row); };
        actions.remove = [this](int row) { return remove(row); };
        actions.exportTo = [this](int row, const QString& file) { return exportTo(row, file); };
        actions.importFrom = [this](const QString& file) { return importFrom(file); };
        manager_ = new SaveManagerWindow(std::move(actions), game_.host.shownScale());
        manager_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        manager_->refresh();
    }
    manager_->show();
    manager_->raise();
    manager_->activateWindow();
}

AlbumWindow::Gallery ProgressKeeping::albumPages() const
{
    const auto cellOf = [](const AlbumCell& c) {
        return AlbumWindow::Cell{fromUtf8(c.title),
                                 fromUtf8(c.backdrop),
                                 fromUtf8(c.picture),
                                 c.reached,
                                 fromUtf8(c.reached ? c.day : c.note),
                                 fromUtf8(c.name)};
    };
    const AlbumGallery model = albumGallery(album_);
    AlbumWindow::Gallery gallery;
    for (const AlbumGirl& girl : model.girls) {
        AlbumWindow::Page page{
            fromUtf8(girl.name), fromUtf8(girl.portrait), fromUtf8(girl.count), {}, {}};
        for (const AlbumCell& c : girl.cells)
            (c.kind == AlbumCellKind::Outcome ? page.outcomes : page.endings).push_back(cellOf(c));
        gallery.pages.push_back(std::move(page));
    }
    gallery.count = fromUtf8(model.count);
    return gallery;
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
