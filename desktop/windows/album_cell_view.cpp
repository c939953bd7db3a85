// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/album_cell_view.hpp"

#include "desktop/picture_cache.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace kite {

namespace {

// The cell's picture at 100%: the scenes' shape (400 × 270), small enough
// for seven cells in a row.
constexpr QSize pictureSize(96, 65);
// The gap between the picture's bottom and the title, at 100%; scaled() turns it into pixels at
// the cell's scale.
constexpr int textGap = 3;
// A scene is 270 pixels high and its figure stands 24 pixels below the top,
// 250 high, in the middle.
constexpr double sceneHeight = 270;
constexpr double figureTop = 24;

// Rounds to the nearest pixel: the gap of 3 at a scale of 1.5 is 4.5, drawn as 5.
int scaled(double pixels, double scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

// The scene behind a locked cell: grey, and dark enough that it tells only
// its shape.
void darkenToGrey(QImage& image)
{
    // Works on each pixel in place. The colours weigh green most, then red, then blue, in 32nds,
    // so an opaque white gives a grey of 255 and an opaque black 0.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p);
            // Premultiplied: the grey stays within the alpha.
            const int grey = (qRed(p) * 11 + qGreen(p) * 16 + qBlue(p) * 5) / 32;
            // The shade is a floor of 24/255 of the alpha plus about a quarter of the grey. An
            // opaque white pixel becomes 88, an opaque black one 24 and a transparent one 0, so a
            // shade never passes its alpha.
            const int dark = (alpha * 24 + grey * 64) / 255;
            line[x] = qRgba(dark, dark, dark, alpha);
        }
    }
}

// The figure in front of a locked cell: its outline filled flat.
void flatten(QImage& image)
{
    QPainter painter(&image);
    // SourceIn keeps the figure's own alpha and replaces its colour, so the outline stays and all
    // of the inside becomes one dark shade.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(24, 24, 24));
}

// Gives a transparent image of the whole picture area with one picture drawn into `where`. When
// `where` is empty or the cache gives no picture, the image stays transparent, so that layer adds
// nothing.
QImage layer(const QString& file, QSize pixels, QRect where)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (where.isEmpty())
        return image;
    if (const std::optional<QPixmap> drawn = PictureCache::shared().picture(file, where.size())) {
        QPainter painter(&image);
        painter.drawPixmap(where.topLeft(), *drawn);
    }
    return image;
}

// Makes a screen reader treat the cell as a graphic whose name comes from contents().name.
class AlbumCellAccessible : public QAccessibleWidget {
public:
    explicit AlbumCellAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic)
    {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const AlbumCellView*>(widget())->contents().name;
        return QAccessibleWidget::text(t);
    }
};

// Answers only for album cells; for any other object it returns nullptr, so Qt goes on to its
// other factories.
QAccessibleInterface* albumCellInterface(const QString&, QObject* object)
{
    if (auto* cell = dynamic_cast<AlbumCellView*>(object))
        return new AlbumCellAccessible(cell);
    return nullptr;
}

}  // namespace

void installAlbumCellAccessible()
{
    // Keeps the factory from being installed again each time another cell is built.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(albumCellInterface);
}

AlbumCellView::AlbumCellView(Contents contents, double scale, QWidget* parent)
    : QWidget(parent),
      contents_(std::move(contents)),
      scale_(scale)
{
    installAlbumCellAccessible();
    // StrongFocus lets both Tab and a click focus the cell, which the ring in paintEvent and the
    // scrolling in focusInEvent rely on.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(contents_.name);
    // Fixed: the gallery's grid gives the cell exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRect AlbumCellView::pictureRect() const
{
    // QSize times a scale rounds each side: at 1.5 the picture is 144 × 98.
    return {QPoint(0, 0), pictureSize * scale_};
}

QSize AlbumCellView::sizeHint() const
{
    // At 100% with a 16-pixel line spacing, the cell is 96 wide and 65 + 3 + 32 = 100 high.
    const QFontMetrics metrics(font());
    // The title and the caption, a line each.
    return {pictureRect().width(),
            pictureRect().height() + scaled(textGap, scale_) + 2 * metrics.lineSpacing()};
}

QImage AlbumCellView::compose(const QString& backdrop, const QString& picture, bool reached,
                              QSize pixels)
{
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // An empty size ends here, before any picture is asked for.
    if (pixels.isEmpty())
        return {};
    PictureCache& cache = PictureCache::shared();
    QRect figure(QPoint(0, 0), pixels);
    // Without a backdrop, the figure keeps the whole picture area.
    if (!backdrop.isEmpty()) {
        QImage back = layer(backdrop, pixels, out.rect());
        if (!reached)
            darkenToGrey(back);
        QPainter(&out).drawImage(0, 0, back);
        // The figure at its place in the scene, scaled as the scene is.
        if (const std::optional<QSize> natural = cache.naturalSize(picture)) {
            // The figure is placed as it stands in a 270-high scene. At 65 pixels high the factor
            // is about 0.24, so a figure naturally 250 high comes out 60 high, centred across and
            // 6 pixels down.
            const double factor = pixels.height() / sceneHeight;
            const QSize size = *natural * factor;
            figure = QRect(QPoint((pixels.width() - size.width()) / 2,
                                  static_cast<int>(std::lround(figureTop * factor))),
                           size);
        }
    }
    QImage front = layer(picture, pixels, figure);
    // A locked cell with a backdrop shows the figure as a flat dark shape over the grey scene.
    // With no backdrop, the figure itself is greyed, so its inner shading still shows.
    if (!reached) {
        if (backdrop.isEmpty())
            darkenToGrey(front);
        else
            flatten(front);
    }
    QPainter(&out).drawImage(0, 0, front);
    return out;
}

void AlbumCellView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect pictureArea = pictureRect();
    const qreal ratio = devicePixelRatioF();
    // The picture is composed in device pixels and kept in drawn_. It is composed again only when
    // that size changes, as on a screen with another pixel ratio.
    const QSize pixels = pictureArea.size() * ratio;
    if (drawn_.size() != pixels) {
        drawn_ = QPixmap::fromImage(
            compose(contents_.backdrop, contents_.picture, contents_.reached, pixels));
        // With the ratio set, the pixmap is drawn at the picture area's logical size.
        drawn_.setDevicePixelRatio(ratio);
    }
    // compose gives a null image only for an empty size; the area is then a plain box in the mid
    // colour.
    if (drawn_.isNull())
        painter.fillRect(pictureArea, palette().mid());
    else
        painter.drawPixmap(pictureArea.topLeft(), drawn_);
    painter.setPen(palette().dark().color());
    // Shrunk by one pixel, so the outline lies inside the picture area.
    painter.drawRect(pictureArea.adjusted(0, 0, -1, -1));

    const QFontMetrics metrics(font());
    // The title in one line: a long one is cut short here, and said whole
    // to a screen reader.
    QRect text(0, pictureArea.bottom() + 1 + scaled(textGap, scale_), width(),
               metrics.lineSpacing());
    painter.setPen(palette().windowText().color());
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                     metrics.elidedText(contents_.title, Qt::ElideRight, width()));
    // The caption goes one line below the title, in the second line sizeHint made room for.
    text.translate(0, text.height());
    // A locked cell says so in a quieter colour.
    painter.setPen(contents_.reached ? palette().windowText().color()
                                     : palette().placeholderText().color());
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop, contents_.caption);

    if (hasFocus()) {
        // The ring is at least 2 pixels wide and grows with the scale: 3 at 1.5.
        const qreal width = std::max(2.0, std::round(2 * scale_));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().highlight().color(), width));
        painter.setBrush(Qt::NoBrush);
        // Drawn half the pen width in, so the whole stroke lies within the cell.
        const qreal inset = width / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), width,
                                width);
    }
}

void AlbumCellView::keyPressEvent(QKeyEvent* event)
{
    // The arrows walk along the gallery as Tab does.
    if (event->key() == Qt::Key_Right) {
        // Moves to the next or the previous widget in the focus chain, the order Tab follows.
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Left) {
        focusPreviousChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AlbumCellView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Only the nearest scroll area above the cell is moved, so a cell reached by keyboard comes
    // into view.
    for (QWidget* above = parentWidget(); above; above = above->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(above)) {
            scroll->ensureWidgetVisible(this);
            break;
        }
    }
    // Repaints to draw the focus ring; focusOutEvent repaints to take it away.
    update();
}

void AlbumCellView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace kite
