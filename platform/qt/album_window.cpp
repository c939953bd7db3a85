// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/album_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kite {

namespace {

// Locked entries show these in place of their title and day, so nothing about an unreached ending
// shows.
const QString lockedTitle = QStringLiteral("？？？");
const QString lockedNote = QStringLiteral("未解锁");

// Adds one group of entries under a girl; answers how many are reached.
int addGroup(QTreeWidgetItem& girl, const QString& name, const QBrush& locked,
             const std::vector<AlbumWindow::Entry>& entries)
{
    // The group row is created as a child of the girl's row, and each entry is created as a child
    // of the group, so the tree owns and deletes them all.
    auto* group = new QTreeWidgetItem(&girl, {name});
    int reached = 0;
    for (const AlbumWindow::Entry& entry : entries) {
        // An entry counts as reached exactly when it carries the day it was first reached.
        const bool open = !entry.reached.isEmpty();
        auto* item = new QTreeWidgetItem(
            group, {open ? entry.title : lockedTitle,
                    open ? QStringLiteral("首次达成 ") + entry.reached : lockedNote});
        // Locked rows are greyed in both the title column and the day column.
        if (!open)
            for (int column : {0, 1})
                item->setForeground(column, locked);
        reached += open ? 1 : 0;
    }
    // The group's second column shows reached over total; for example, 2 of 5 entries reached
    // gives "2 / 5".
    group->setText(1, QStringLiteral("%1 / %2").arg(reached).arg(entries.size()));
    return reached;
}

}  // namespace

// scale multiplies a pixel-sized font and the starting size. At 1.5 the window opens at 630 by
// 720. A font given in points keeps its size.
AlbumWindow::AlbumWindow(std::function<std::vector<Page>()> pages, double scale, QWidget* parent)
    : QDialog(parent),
      pages_(std::move(pages)),
      tree_(new QTreeWidget(this)),
      summary_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("结局回顾"));
    QFont font = this->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    setFont(font);
    tree_->setColumnCount(2);
    tree_->setHeaderLabels({QStringLiteral("表白与结局"), QStringLiteral("达成")});
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);

    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    layout->addLayout(bottom);

    // Fills the tree once at construction, so the window opens with content; later changes need
    // another refresh().
    refresh();
    resize(static_cast<int>(std::lround(420 * scale)), static_cast<int>(std::lround(480 * scale)));
}

void AlbumWindow::refresh()
{
    // Every refresh rebuilds from scratch: the old items are deleted and the pages function is
    // called again.
    tree_->clear();
    const QBrush locked(Qt::gray);
    int reached = 0;
    int total = 0;
    // Without a pages function the tree stays empty and the summary reads "已达成 0 / 0".
    for (const Page& page : pages_ ? pages_() : std::vector<Page>{}) {
        auto* girl = new QTreeWidgetItem(tree_, {page.girl});
        const int here = addGroup(*girl, QStringLiteral("表白"), locked, page.outcomes) +
                         addGroup(*girl, QStringLiteral("结局"), locked, page.endings);
        const int count = static_cast<int>(page.outcomes.size() + page.endings.size());
        girl->setText(1, QStringLiteral("%1 / %2").arg(here).arg(count));
        // The girls with something reached open; the others stay folded.
        girl->setExpanded(here > 0);
        // Group rows are always expanded, so unfolding a girl shows her entries straight away.
        for (int group = 0; group < girl->childCount(); ++group)
            girl->child(group)->setExpanded(true);
        reached += here;
        total += count;
    }
    summary_->setText(QStringLiteral("已达成 %1 / %2").arg(reached).arg(total));
}

}  // namespace kite
