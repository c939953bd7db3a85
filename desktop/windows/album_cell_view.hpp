// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One cell of the endings gallery: a picture with its title and, below, the
// day it was first reached. A reached cell is drawn in colour; a locked one
// as a silhouette of the same picture: the scene behind darkened to grey,
// the figure in front a flat dark shape. The cell takes the keyboard focus
// and a screen reader reads it as an image named by its title and state.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kite {

class AlbumCellView : public QWidget {
public:
    struct Contents {
        QString title;
        QString backdrop;  // a picture file below `picture`; empty for none
        QString picture;   // a picture file
        bool reached = false;
        QString caption;  // below the title: the day, or why there is none
        QString name;     // what a screen reader says
    };

    AlbumCellView(Contents contents, double scale, QWidget* parent = nullptr);

    const Contents& contents() const { return contents_; }
    // Where the picture lies within the cell.
    QRect pictureRect() const;

    QSize sizeHint() const override;

    // The picture as the cell shows it, at `pixels`: in colour, or as a
    // silhouette. A null image when no layer can be drawn.
    static QImage compose(const QString& backdrop, const QString& picture, bool reached,
                          QSize pixels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Contents contents_;
    double scale_;
    QPixmap drawn_;  // the composed picture at the current size
};

// Once, before a cell is shown: a screen reader then reads cells as images.
void installAlbumCellAccessible();

}  // namespace kite
