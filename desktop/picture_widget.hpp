// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture box or image control: draws its SVG picture at its size (sharp
// at any device pixel ratio), or a flat placeholder with its name while the
// picture file is missing.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace kite {

class PictureWidget : public QWidget {
public:
    // A framed widget is a picture box: its picture keeps its own size.
    PictureWidget(QString pictureFile, QString placeholderName, bool framed, QWidget* parent);

    std::function<void()> onClick;
    // Whether the game reacts to a click: what a screen reader is told.
    bool clickable = false;

    // The view's scale: a picture box's picture and the placeholder's text
    // grow with it; an image always fills its widget.
    void setScale(double scale);
    // Another drawing of the same thing: a picture's words in the language
    // the player reads.
    void setPictureFile(const QString& pictureFile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The size in device pixels the picture is drawn at.
    QSize picturePixels() const;
    // False when there is no picture to show.
    bool choosePicture();
    void paintPlaceholder(QPainter& painter);

    QString pictureFile_;
    QString placeholderName_;
    // The drawing shown, shared with the picture cache.
    QPixmap picture_;
    // The drawing of another size, stretched until the right one is drawn.
    bool standIn_ = false;
    // The size asked of the picture cache, so that it is asked once.
    QSize requested_;
    double scale_ = 1.0;
    bool framed_ = false;
    bool pressed_ = false;
};

}  // namespace kite
