// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/hand_cursor.hpp"

#include "desktop/assets.hpp"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <map>
#include <utility>

namespace kite {

namespace {

// The picture names its hot spot, the finger tip: <!-- hotspot X Y -->.
QPoint hotSpotOf(const QString& file)
{
    // Only a comment of two unsigned whole numbers matches; on an unreadable file, or one with no
    // such comment or a signed or fractional value, the default below is used.
    QFile svg(file);
    if (svg.open(QIODevice::ReadOnly)) {
        const auto match = QRegularExpression(R"(<!--\s*hotspot\s+(\d+)\s+(\d+)\s*-->)")
                               .match(QString::fromUtf8(svg.readAll()));
        if (match.hasMatch())
            return {match.captured(1).toInt(), match.captured(2).toInt()};
    }
    return {10, 1};
}

QCursor drawCursor(double scale, qreal ratio)
{
    const QString file = assetFile("cursors/hand.svg");
    QSvgRenderer renderer(file);
    // An empty path means the asset was not found; either that or an SVG that does not parse gives
    // the system's own pointing hand, with no scaling.
    if (file.isEmpty() || !renderer.isValid())
        return QCursor(Qt::PointingHandCursor);
    // The side is in logical pixels and the pixmap in device pixels: scale 1.5 gives lround(48) =
    // 48, and a ratio of 2 makes a 96 by 96 pixmap.
    const int side = static_cast<int>(std::lround(32 * scale));
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    const QPoint hotSpot = hotSpotOf(file);
    // The hot spot is scaled with the picture and rounded: (10, 1) at scale 1.5 becomes (15, 2).
    return QCursor(pixmap, static_cast<int>(std::lround(hotSpot.x() * scale)),
                   static_cast<int>(std::lround(hotSpot.y() * scale)));
}

}  // namespace

QCursor handCursor(double scale, qreal devicePixelRatio)
{
    // Every distinct scale and ratio pair is drawn once and kept for the rest of the process; the
    // keys compare exactly, so 1.5 and 1.5000001 are drawn separately.
    static std::map<std::pair<double, qreal>, QCursor> drawn;
    const std::pair key{scale, devicePixelRatio};
    auto it = drawn.find(key);
    if (it == drawn.end())
        it = drawn.emplace(key, drawCursor(scale, devicePixelRatio)).first;
    return it->second;
}

}  // namespace kite
