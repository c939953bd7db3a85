// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures drawn from their SVG files once per size and kept while
// a control shows them: a window shown again, a picture on several controls
// and a picture drawn ahead of need cost no second drawing. Files that turn
// out not to be pictures are told once and never read again.

#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QSvgRenderer;

namespace kite {

class PictureCache {
public:
    static PictureCache& shared();

    // The picture drawn to fill `pixels` device pixels on a transparent
    // ground; nothing when the file cannot be drawn.
    std::optional<QPixmap> picture(const QString& file, QSize pixels);
    // Only if it is drawn already.
    std::optional<QPixmap> drawn(const QString& file, QSize pixels) const;
    // The size the picture was drawn for; nothing when it cannot be drawn.
    std::optional<QSize> naturalSize(const QString& file);

    // Draws the picture ahead of need, one per pass of the event loop so
    // that input and painting go on; `then` is handed the drawing.
    using Drawn = std::function<void(const std::optional<QPixmap>& drawing)>;
    void drawSoon(const QString& file, QSize pixels, Drawn then = {});
    // The same for a picture box's picture, at its own size times `scale`
    // but no larger than the box.
    void drawSoonInBox(const QString& file, double scale, QSize box, qreal ratio);
    // Forgets the drawings that no control holds any longer.
    void dropUnused();

    // A picture box's picture: its own size times the scale, no larger than
    // the box, in device pixels.
    static QSize boxedPixels(QSize natural, double scale, QSize box, qreal ratio);

private:
    static QString key(const QString& file, QSize pixels);
    bool load(QSvgRenderer& renderer, const QString& file);
    void soon(std::function<void()> job);
    void drawNext();

    QHash<QString, QPixmap> drawings_;
    QHash<QString, QSize> natural_;
    QSet<QString> broken_;
    std::deque<std::function<void()>> queue_;
    bool scheduled_ = false;
};

}  // namespace kite
