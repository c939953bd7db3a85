// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_input_box.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/shown_words.hpp"
#include "desktop/text_script.hpp"

#include <QInputDialog>

namespace kite {

namespace {

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box says its title, prompt and buttons again in another language
// when the player changes it; what he typed stays.
class GameInputBox : public SayingWindow<QInputDialog> {
public:
    GameInputBox(std::string_view title, std::string_view prompt) : title_(title), prompt_(prompt)
    {
        texts.add([this] {
            setWindowTitle(shownWords(title_, knownPhrase(title_)));
            setLabelText(shownWords(prompt_, knownPhrase(prompt_)));
            setOkButtonText(shownOwn(T("desktop.ok", "确定")));
            setCancelButtonText(shownOwn(T("desktop.cancel", "取消")));
        });
    }

private:
    std::string title_;
    std::string prompt_;
};

}  // namespace

std::string QtInputBox::ask(std::string_view title, std::string_view prompt,
                            std::string_view defaultText)
{
    // The window that opened the box must show its latest state meanwhile.
    host_.syncBeforeModal();
    return host_.modal([&] {
        GameInputBox dialog(title, prompt);
        dialog.setTextValue(qt(defaultText));
        dialog.setInputMode(QInputDialog::TextInput);
        host_.fitDialog(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::string();
        return dialog.textValue().toStdString();
    });
}

}  // namespace kite
