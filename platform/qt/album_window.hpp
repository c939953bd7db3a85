// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings album: for each girl, the confession outcomes and the endings
// the player has reached, with the day he first did, and the others locked.
// The window knows no game: the pages are handed in.

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;

namespace kite {

class AlbumWindow : public QDialog {
public:
    struct Entry {
        QString title;
        QString reached;  // the day first reached; empty while locked
    };
    struct Page {
        QString girl;
        std::vector<Entry> outcomes;
        std::vector<Entry> endings;
    };

    AlbumWindow(std::function<std::vector<Page>()> pages, double scale, QWidget* parent = nullptr);

    // Reads the pages again.
    void refresh();

    QTreeWidget* tree() const { return tree_; }

private:
    std::function<std::vector<Page>()> pages_;
    QTreeWidget* tree_;
    QLabel* summary_;
};

}  // namespace kite
