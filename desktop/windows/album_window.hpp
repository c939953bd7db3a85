// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings album as a gallery: for each girl her portrait, her count, and
// a row of cells for the confession outcomes and one for the endings, each
// with the picture of that moment, in colour with the day first reached, or
// as a silhouette while locked. The window knows no game: the pages, with
// their pictures and texts, are handed in.

#include "desktop/shown_words.hpp"
#include "desktop/windows/album_cell_view.hpp"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QScrollArea;

namespace kite {

class AlbumWindow : public SayingWindow<QDialog> {
public:
    using Cell = AlbumCellView::Contents;
    struct Page {
        QString girl;
        QString portrait;  // a picture file
        QString count;     // "已达成 2 / 11"
        std::vector<Cell> outcomes;
        std::vector<Cell> endings;
    };
    struct Gallery {
        std::vector<Page> pages;
        QString count;  // "已达成 4 / 55"
    };

    AlbumWindow(std::function<Gallery()> gallery, double scale, QWidget* parent = nullptr);

    // Reads the gallery again.
    void refresh();

    QLabel* summary() const { return summary_; }
    // Every cell, page by page, the outcomes before the endings.
    std::vector<AlbumCellView*> cells() const { return cells_; }
    // The girls' names and counts, page by page.
    std::vector<QLabel*> headings() const { return headings_; }

private:
    QWidget* pageWidget(const Page& page);

    std::function<Gallery()> gallery_;
    double scale_;
    QScrollArea* scroll_;
    QLabel* summary_;
    std::vector<AlbumCellView*> cells_;
    std::vector<QLabel*> headings_;
};

}  // namespace kite
