// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save manager: the saved records the player can go back to, newest
// first, with the game's date, the hero's figures and when each was
// written; below them all the figures of the chosen record, as the hero's
// books show them and its 存档码; 恢复, 删除, 导出 and 导入, of a file or a code. The window knows
// no game: whoever opens it hands in the rows and what each button does, and shows the answer.

#include "desktop/shown_words.hpp"

#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kite {

class SaveCodePanel;

class SaveManagerWindow : public SayingWindow<QDialog> {
public:
    struct Row {
        QString key;       // the same record keeps the same key
        QString name;      // "笔记本存档", "自动存档", "备份"
        QString gameDate;  // empty when the record cannot be read
        QString figures;   // or why the record cannot be read
        QString sheet;     // every figure, in lines; empty when unreadable
        QString written;
        bool removable = false;
        bool loadable = false;
        QString code;  // the 存档码 of a loadable record
        QString link;  // the page's link that carries it; empty: no QR code
    };
    // Each action answers with the line the window shows below the list.
    struct Actions {
        std::function<std::vector<Row>()> rows;
        std::function<QString(int row)> restore;
        std::function<QString(int row)> remove;
        std::function<QString(int row, const QString& file)> exportTo;
        std::function<QString(const QString& file)> importFrom;
        // Answers as importFrom does, and whether the code was taken in.
        std::function<std::pair<bool, QString>(const QString& code)> importCode;
    };

    SaveManagerWindow(Actions actions, double scale, QWidget* parent = nullptr);

    // Reads the rows again; the record chosen stays chosen while it is
    // there.
    void refresh();

    // Where the player picks a file to export to or import from; the file
    // dialogs unless replaced. An empty answer means he changed his mind.
    std::function<QString(bool forExport)> chooseFile;
    // Whether he really means to delete a record; a question box unless
    // replaced.
    std::function<bool(const QString& question)> confirm;

    QTreeWidget* list() const { return list_; }
    QLabel* message() const { return message_; }
    // The chosen record's figures in full.
    QLabel* sheet() const { return sheet_; }
    QPushButton* restoreButton() const { return restore_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* importButton() const { return import_; }
    SaveCodePanel* codePanel() const { return codePanel_; }

private:
    int chosenRow() const;
    void chosenChanged();
    void restoreChosen();
    void removeChosen();
    void exportChosen();
    void importFile();
    void tell(const QString& message);

    Actions actions_;
    std::vector<Row> rows_;
    QTreeWidget* list_;
    QLabel* sheet_;
    QLabel* message_;
    QPushButton* restore_;
    QPushButton* remove_;
    QPushButton* export_;
    QPushButton* import_;
    SaveCodePanel* codePanel_;
};

}  // namespace kite
