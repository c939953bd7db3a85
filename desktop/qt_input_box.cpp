// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_input_box.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/text_script.hpp"

#include <QInputDialog>

namespace kite {

namespace {

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string QtInputBox::ask(std::string_view title, std::string_view prompt,
                            std::string_view defaultText)
{
    // The window that opened the box must show its latest state meanwhile.
    host_.syncBeforeModal();
    return host_.modal([&] {
        QInputDialog dialog;
        dialog.setWindowTitle(shownText(title));
        dialog.setLabelText(shownText(prompt));
        dialog.setTextValue(qt(defaultText));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setOkButtonText(shownText(QStringLiteral("确定")));
        dialog.setCancelButtonText(shownText(QStringLiteral("取消")));
        host_.fitDialog(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::string();
        return dialog.textValue().toStdString();
    });
}

}  // namespace kite
