// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/save_code_panel.hpp"

#include "desktop/windows/qr_image.hpp"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <cmath>

namespace kite {

namespace {

// Six groups a line: the code reads as a short block a player can follow
// with a finger while he types it elsewhere.
constexpr int groupsPerLine = 6;

// Splits the code at its hyphens and joins up to six groups to a line, so every line but the last
// ends in a hyphen before its break and no hyphen is lost. For example, "a-b-c-d-e-f-g-h" becomes
// "a-b-c-d-e-f-\ng-h". An empty code splits into one empty group, so the result is empty too.
QString inLines(const QString& code)
{
    const QStringList groups = code.split(QLatin1Char('-'));
    QStringList lines;
    for (int i = 0; i < groups.size(); i += groupsPerLine)
        lines << groups.mid(i, groupsPerLine).join(QLatin1Char('-'));
    return lines.join(QStringLiteral("-\n"));
}

}  // namespace

SaveCodePanel::SaveCodePanel(double scale, QWidget* parent)
    : SayingWindow<QWidget>(parent),
      scale_(scale),
      code_(new QLabel(this)),
      qr_(new QLabel(this)),
      copy_(new QPushButton(this)),
      input_(new QLineEdit(this)),
      import_(new QPushButton(this))
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The code's font is 13 pixels times the scale, rounded and never below 1. At scale 1.5 that
    // is 19.5, which rounds to 20.
    fixed.setPixelSize(std::max(1, static_cast<int>(std::lround(13 * scale))));
    code_->setFont(fixed);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The heading label must exist before the text callback is added, because that callback calls
    // showHeading, which sets the heading's text.
    heading_ = new QLabel(this);
    texts.add([this] {
        copy_->setText(shownOwn(T("desktop.save_code.copy", "复制存档码")));
        import_->setText(shownOwn(T("desktop.save_code.import", "导入存档码")));
        code_->setAccessibleName(shownOwn(T("desktop.save_code.chosen_code", "所选存档的存档码")));
        qr_->setAccessibleName(shownOwn(T("desktop.save_code.qr_code", "存档码的二维码")));
        qr_->setToolTip(shownOwn(
            T("desktop.save_code.qr_tooltip", "用手机扫描,在浏览器里打开游戏并读取这份存档")));
        input_->setPlaceholderText(shownOwn(
            T("desktop.save_code.input_placeholder", "在这里输入或粘贴另一台设备上的存档码")));
        input_->setAccessibleName(shownOwn(T("desktop.save_code.input", "要导入的存档码")));
        showHeading();
    });
    heading_->setWordWrap(true);
    auto* codeColumn = new QVBoxLayout;
    codeColumn->addWidget(heading_);
    codeColumn->addWidget(code_);
    auto* codeLine = new QHBoxLayout;
    codeLine->addLayout(codeColumn, 1);
    // Aligned to the top, so the button stays beside the heading and is not centred on the code
    // block that inLines breaks into several lines.
    codeLine->addWidget(copy_, 0, Qt::AlignTop);
    auto* inputLine = new QHBoxLayout;
    inputLine->addWidget(input_, 1);
    inputLine->addWidget(import_);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(codeLine, 0, 0);
    layout->addLayout(inputLine, 1, 0, Qt::AlignBottom);
    // The QR code spans both rows of the second column, beside the code and the input box.
    layout->addWidget(qr_, 0, 1, 2, 1);

    connect(copy_, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(plainCode_); });
    connect(import_, &QPushButton::clicked, this, [this] { takeIn(); });
    connect(input_, &QLineEdit::returnPressed, this, [this] { takeIn(); });
    // Starts with no code, so the heading, code, copy button and QR code stay hidden until a
    // record is shown.
    showCode(QString(), QString());
}

void SaveCodePanel::showCode(const QString& code, const QString& link)
{
    plainCode_ = code;
    code_->setText(inLines(code));
    code_->setVisible(!code.isEmpty());
    heading_->setVisible(!code.isEmpty());
    copy_->setVisible(!code.isEmpty());
    // Each module is 3 pixels times the scale, rounded and at least 2. At scale 1 a module is 3
    // pixels; at scale 0.5 it is 2.
    const QImage image =
        code.isEmpty() || link.isEmpty()
            ? QImage()
            : qrImage(link, std::max(2, static_cast<int>(std::lround(3 * scale_))));
    qr_->setPixmap(QPixmap::fromImage(image));
    // The QR code is hidden when qrImage returned a null image, for example when the link did not
    // fit.
    qr_->setVisible(!image.isNull());
    // Runs after setPixmap, because the heading's wording depends on whether a QR pixmap is now
    // set.
    showHeading();
}

void SaveCodePanel::showHeading()
{
    heading_->setText(
        qr_->pixmap().isNull()
            ? shownOwn(T("desktop.save_code.heading", "存档码(在另一台设备的存档管理里输入即可):"))
            : shownOwn(T("desktop.save_code.heading_with_qr",
                         "存档码(在另一台设备的存档管理里输入,或用手机扫描二维码):")));
}

void SaveCodePanel::takeIn()
{
    // Input that is empty or only whitespace is ignored, and so is any input while no importCode
    // is set. The untrimmed text is what gets handed over.
    if (input_->text().trimmed().isEmpty() || !importCode)
        return;
    // The box empties only when the handler says the code was taken, so a rejected code stays
    // there to be corrected.
    if (importCode(input_->text()))
        input_->clear();
}

}  // namespace kite
