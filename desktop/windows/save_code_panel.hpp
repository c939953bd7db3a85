// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The save manager's 存档码 side: the chosen record's code, to select or
// copy, and the QR code of the page's link that carries it when the site's
// address is known; below, a box to type a code from another device into.

#include "desktop/shown_words.hpp"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kite {

class SaveCodePanel : public SayingWindow<QWidget> {
public:
    SaveCodePanel(double scale, QWidget* parent = nullptr);

    // The chosen record's code and the link for its QR code; an empty code
    // hides both, an empty link the QR code alone.
    void showCode(const QString& code, const QString& link);
    // The code typed in is handed over; the box empties once it was taken.
    std::function<bool(const QString& code)> importCode;

    QLabel* code() const { return code_; }
    QLabel* qr() const { return qr_; }
    QPushButton* copyButton() const { return copy_; }
    QLineEdit* input() const { return input_; }
    QPushButton* importButton() const { return import_; }

private:
    void takeIn();
    void showHeading();

    double scale_;
    QString plainCode_;
    QLabel* heading_ = nullptr;
    QLabel* code_;
    QLabel* qr_;
    QPushButton* copy_;
    QLineEdit* input_;
    QPushButton* import_;
};

}  // namespace kite
