// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/picture_cache.hpp"

#include "desktop/logging.hpp"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

#include <utility>

namespace kite {

// One cache for the whole process, built on first use.
PictureCache& PictureCache::shared()
{
    static PictureCache cache;
    return cache;
}

QString PictureCache::key(const QString& file, QSize pixels)
{
    // For example, "a.svg" at 64 by 32 pixels gives "a.svg@64x32", so each size of a file is its
    // own entry.
    return file + QLatin1Char('@') + QString::number(pixels.width()) + QLatin1Char('x') +
           QString::number(pixels.height());
}

std::optional<QPixmap> PictureCache::drawn(const QString& file, QSize pixels) const
{
    const auto it = drawings_.constFind(key(file, pixels));
    if (it == drawings_.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<QPixmap> PictureCache::picture(const QString& file, QSize pixels)
{
    // A known broken file is refused before any load, and an empty size has nothing to draw.
    if (file.isEmpty() || broken_.contains(file) || pixels.isEmpty())
        return std::nullopt;
    if (auto done = drawn(file, pixels))
        return done;
    QSvgRenderer renderer;
    if (!load(renderer, file))
        return std::nullopt;
    QPixmap pixmap(pixels);
    // The transparent fill keeps the empty parts of the SVG see-through.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The SVG is stretched to exactly `pixels`, whatever its own aspect ratio.
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    // The stored pixmap shares its data with the one returned; dropUnused relies on that sharing.
    drawings_.insert(key(file, pixels), pixmap);
    return pixmap;
}

std::optional<QSize> PictureCache::naturalSize(const QString& file)
{
    if (file.isEmpty() || broken_.contains(file))
        return std::nullopt;
    // load remembers every natural size, so only the first question about a file reads it.
    if (const auto it = natural_.constFind(file); it != natural_.constEnd())
        return *it;
    QSvgRenderer renderer;
    if (!load(renderer, file))
        return std::nullopt;
    return renderer.defaultSize();
}

bool PictureCache::load(QSvgRenderer& renderer, const QString& file)
{
    if (renderer.load(file)) {
        // Recorded on every successful load, whether it came from picture or naturalSize.
        natural_.insert(file, renderer.defaultSize());
        return true;
    }
    // One broken file may stand behind many controls and many repaints.
    broken_.insert(file);
    qCWarning(lcPictures, "the picture %s cannot be drawn; a placeholder stands in for it",
              qPrintable(file));
    return false;
}

QSize PictureCache::boxedPixels(QSize natural, double scale, QSize box, qreal ratio)
{
    // Example: natural 100x50, scale 1.5, box 120x120, ratio 2 gives 150x75, capped to 120x75,
    // then 240x150; each side is capped on its own, so the shape may change.
    return (natural * scale).boundedTo(box) * ratio;
}

void PictureCache::drawSoon(const QString& file, QSize pixels, Drawn then)
{
    // `then` is called even when the file cannot be drawn, and is then handed nothing.
    soon([this, file, pixels, then = std::move(then)] {
        const std::optional<QPixmap> drawing = picture(file, pixels);
        if (then)
            then(drawing);
    });
}

void PictureCache::drawSoonInBox(const QString& file, double scale, QSize box, qreal ratio)
{
    soon([this, file, scale, box, ratio] {
        // The drawing only fills the cache; a widget finds it later through drawn.
        if (const std::optional<QSize> natural = naturalSize(file))
            picture(file, boxedPixels(*natural, scale, box, ratio));
    });
}

void PictureCache::soon(std::function<void()> job)
{
    queue_.push_back(std::move(job));
    // At most one pass is pending; jobs added meanwhile wait in the queue.
    if (scheduled_)
        return;
    scheduled_ = true;
    QTimer::singleShot(0, [this] { drawNext(); });
}

void PictureCache::drawNext()
{
    scheduled_ = false;
    if (queue_.empty())
        return;
    const std::function<void()> next = std::move(queue_.front());
    queue_.pop_front();
    next();
    // One job per pass of the event loop; another pass is asked for only while jobs remain.
    if (!queue_.empty()) {
        scheduled_ = true;
        QTimer::singleShot(0, [this] { drawNext(); });
    }
}

void PictureCache::dropUnused()
{
    // A drawing shared with nobody is held by the cache alone.
    for (auto it = drawings_.begin(); it != drawings_.end();) {
        // erase returns the following entry, so the iterator advances only past kept drawings.
        if (it->isDetached())
            it = drawings_.erase(it);
        else
            ++it;
    }
}

}  // namespace kite
