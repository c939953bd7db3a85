// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/save_manager_window.hpp"

#include "desktop/windows/save_code_panel.hpp"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kite {

namespace {

// Two filter entries separated by ";;", the separator QFileDialog uses between filters.
QString recordFilter()
{
    return shownOwn(T("desktop.save_manager.record_files", "存档记录 (*.rec)")) + ";;" +
           shownOwn(T("desktop.save_manager.all_files", "所有文件 (*)"));
}

}  // namespace

SaveManagerWindow::SaveManagerWindow(Actions actions, double scale, QWidget* parent)
    : SayingWindow<QDialog>(parent),
      actions_(std::move(actions)),
      list_(new QTreeWidget(this)),
      sheet_(new QLabel(this)),
      message_(new QLabel(this)),
      restore_(new QPushButton(this)),
      remove_(new QPushButton(this)),
      export_(new QPushButton(this)),
      import_(new QPushButton(this)),
      codePanel_(new SaveCodePanel(scale, this))
{
    // Only a font sized in pixels is scaled; for a font sized in points, pixelSize() is not
    // positive and the font is kept as it is.
    QFont font = this->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    setFont(font);

    list_->setColumnCount(4);
    list_->setRootIsDecorated(false);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setStretchLastSection(true);
    // Columns size to their contents and the last one takes the remaining width.
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    message_->setWordWrap(true);
    sheet_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sheet_->setFrameShape(QFrame::StyledPanel);
    sheet_->setMargin(static_cast<int>(std::lround(6 * scale)));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {restore_, remove_, export_, import_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* close = new QPushButton(this);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(sheet_);
    layout->addWidget(codePanel_);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    // By default the export dialog suggests kite3.rec in the home folder, and the import dialog
    // opens in the home folder. A cancelled dialog returns an empty name.
    chooseFile = [this](bool forExport) {
        return forExport ? QFileDialog::getSaveFileName(
                               this, shownOwn(T("desktop.save_manager.export_title", "导出存档")),
                               QDir::homePath() + "/kite3.rec", recordFilter())
                         : QFileDialog::getOpenFileName(
                               this, shownOwn(T("desktop.save_manager.import_title", "导入存档")),
                               QDir::homePath(), recordFilter());
    };
    // Only a Yes answer counts as agreement; any other button or closing the box keeps the record.
    confirm = [this](const QString& question) {
        return QMessageBox::question(this, windowTitle(), question) == QMessageBox::Yes;
    };

    // Every change of the current item, including one caused by clearing or refilling the list,
    // updates the buttons, the sheet and the code panel.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] { chosenChanged(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { restoreChosen(); });
    connect(restore_, &QPushButton::clicked, this, [this] { restoreChosen(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeChosen(); });
    connect(export_, &QPushButton::clicked, this, [this] { exportChosen(); });
    connect(import_, &QPushButton::clicked, this, [this] { importFile(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Bridges the panel to the caller's importCode. Without that action the answer is false, so
    // the typed code stays in the box. The answer goes through tell, which also reloads the rows
    // so an imported record shows up.
    codePanel_->importCode = [this](const QString& code) {
        if (!actions_.importCode)
            return false;
        const auto [taken, answer] = actions_.importCode(code);
        tell(answer);
        return taken;
    };

    // The close button is captured by pointer because it is a local here and has no member of its
    // own.
    texts.add([this, close] {
        setWindowTitle(shownOwn(T("desktop.save_manager.title", "存档管理")));
        list_->setHeaderLabels({shownOwn(T("desktop.save_manager.record", "存档")),
                                shownOwn(T("desktop.save_manager.game_date", "游戏日期")),
                                shownOwn(T("desktop.save_manager.figures", "主要数值")),
                                shownOwn(T("desktop.save_manager.written", "写入时间"))});
        sheet_->setAccessibleName(shownOwn(T("desktop.save_manager.sheet", "所选存档的全部数值")));
        restore_->setText(shownOwn(T("desktop.save_manager.restore", "恢复")));
        remove_->setText(shownOwn(T("desktop.save_manager.delete", "删除")));
        export_->setText(shownOwn(T("desktop.save_manager.export", "导出...")));
        import_->setText(shownOwn(T("desktop.save_manager.import", "导入...")));
        close->setText(shownOwn(T("desktop.close", "关闭")));
        // The rows are the play layer's words: read again in the language now.
        refresh();
    });
    // The starting size of 640 by 560 is scaled the same way the fonts are.
    resize(static_cast<int>(std::lround(640 * scale)), static_cast<int>(std::lround(560 * scale)));
}

void SaveManagerWindow::refresh()
{
    // The chosen record's key is taken before rows_ is replaced, because after the reload the same
    // index may point at another record.
    const int chosen = chosenRow();
    const QString chosenKey = chosen >= 0 && chosen < static_cast<int>(rows_.size())
                                  ? rows_[std::size_t(chosen)].key
                                  : QString();
    rows_ = actions_.rows ? actions_.rows() : std::vector<Row>{};
    list_->clear();
    int again = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        new QTreeWidgetItem(list_, {row.name, row.gameDate, row.figures, row.written});
        // When several rows share the chosen key, the last of them is chosen. When none matches,
        // again stays 0 and the first row is chosen.
        if (!chosenKey.isEmpty() && row.key == chosenKey)
            again = static_cast<int>(i);
    }
    // An empty list gets no current item, so chosenChanged is called explicitly to disable the
    // buttons and hide the sheet and code.
    if (!rows_.empty())
        list_->setCurrentItem(list_->topLevelItem(again));
    chosenChanged();
}

// The index of the current item, or -1 when there is none. Items are added in the order of rows_,
// so the index also picks the matching Row.
int SaveManagerWindow::chosenRow() const
{
    QTreeWidgetItem* item = list_->currentItem();
    return item ? list_->indexOfTopLevelItem(item) : -1;
}

void SaveManagerWindow::chosenChanged()
{
    const int row = chosenRow();
    const bool chosen = row >= 0 && row < static_cast<int>(rows_.size());
    const Row* r = chosen ? &rows_[static_cast<std::size_t>(row)] : nullptr;
    // Restore and export need a loadable record; delete depends only on the record's removable
    // flag.
    restore_->setEnabled(r && r->loadable);
    export_->setEnabled(r && r->loadable);
    remove_->setEnabled(r && r->removable);
    sheet_->setText(r ? r->sheet : QString());
    sheet_->setVisible(!sheet_->text().isEmpty());
    // The code is passed only for a loadable record. An empty code hides the QR code as well, even
    // when the row carries a link.
    codePanel_->showCode(r && r->loadable ? r->code : QString(), r ? r->link : QString());
}

// Shows the action's answer and then reloads the rows, because the action may have added, removed
// or changed records.
void SaveManagerWindow::tell(const QString& message)
{
    message_->setText(message);
    refresh();
}

void SaveManagerWindow::restoreChosen()
{
    const int row = chosenRow();
    // The button's enabled state is checked here too, because a double click reaches this method
    // even on a row that cannot be loaded.
    if (row < 0 || !restore_->isEnabled() || !actions_.restore)
        return;
    tell(actions_.restore(row));
}

void SaveManagerWindow::removeChosen()
{
    const int row = chosenRow();
    if (row < 0 || !remove_->isEnabled() || !actions_.remove)
        return;
    // The row's name and write time go into the question verbatim. The reference stays valid until
    // tell reloads rows_.
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const QString question = shownOwn(
        T("desktop.save_manager.delete_question", "删除{record}({written})?删除后无法找回。"),
        {verbatim("record", r.name.toStdString()), verbatim("written", r.written.toStdString())});
    // With no confirm set, the record is deleted without asking.
    if (confirm && !confirm(question))
        return;
    tell(actions_.remove(row));
}

void SaveManagerWindow::exportChosen()
{
    const int row = chosenRow();
    // Export follows the same checks as restore, and an empty file name from the chooser exports
    // nothing.
    if (row < 0 || !export_->isEnabled() || !actions_.exportTo)
        return;
    const QString file = chooseFile ? chooseFile(true) : QString();
    if (!file.isEmpty())
        tell(actions_.exportTo(row, file));
}

void SaveManagerWindow::importFile()
{
    // Importing from a file needs no chosen row, only an importFrom action and a file name.
    if (!actions_.importFrom)
        return;
    const QString file = chooseFile ? chooseFile(false) : QString();
    if (!file.isEmpty())
        tell(actions_.importFrom(file));
}

}  // namespace kite
