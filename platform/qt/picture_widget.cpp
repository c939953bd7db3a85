#include "platform/qt/picture_widget.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <cstdio>

namespace kite {

namespace {

// Files that turned out not to be pictures. They are told once and not read
// again: one broken file may stand behind many widgets and many repaints.
QSet<QString>& brokenPictures()
{
    static QSet<QString> files;
    return files;
}

bool drawable(const QString& file, QSvgRenderer& renderer)
{
    if (file.isEmpty() || brokenPictures().contains(file))
        return false;
    if (renderer.load(file))
        return true;
    brokenPictures().insert(file);
    std::fprintf(stderr, "kite3: the picture %s cannot be drawn; a placeholder stands in for it\n",
                 qPrintable(file));
    return false;
}

}  // namespace

PictureWidget::PictureWidget(QString pictureFile, QString placeholderName, bool framed,
                             QWidget* parent)
    : QWidget(parent),
      pictureFile_(std::move(pictureFile)),
      placeholderName_(std::move(placeholderName)),
      framed_(framed)
{}

void PictureWidget::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    cache_ = QPixmap();
    update();
}

void PictureWidget::renderCache()
{
    // Drawn again from the SVG whenever the size or the screen's pixel ratio
    // changes: never a stretched bitmap.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (!cache_.isNull() && cache_.size() == pixels && cacheRatio_ == ratio)
        return;
    cacheRatio_ = ratio;
    cache_ = QPixmap(pixels);
    cache_.setDevicePixelRatio(ratio);
    cache_.fill(Qt::transparent);
    QPainter painter(&cache_);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer renderer;
    if (drawable(pictureFile_, renderer)) {
        if (!framed_) {
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
            return;
        }
        // A picture box shows its picture at the picture's own size, inside
        // a thin sunken border.
        const QSize natural = (renderer.defaultSize() * scale_).boundedTo(size());
        const QPointF inset((width() - natural.width()) / 2, (height() - natural.height()) / 2);
        painter.fillRect(rect(), palette().window());
        renderer.render(&painter, QRectF(QPointF(inset), QSizeF(natural)));
        painter.setPen(palette().mid().color());
        painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
        return;
    }
    // Placeholder: a flat tile with the control's name, so layout and
    // layering can be seen before the art arrives.
    const int hue = static_cast<int>(qHash(placeholderName_) % 360);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), QColor::fromHsv(hue, 60, 235));
    painter.setPen(QColor::fromHsv(hue, 120, 120));
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    QFont small = font();
    small.setPixelSize(qMax(8, qMin(qRound(12 * scale_), height() / 2)));
    painter.setFont(small);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWrapAnywhere, placeholderName_);
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    renderCache();
    QPainter painter(this);
    painter.drawPixmap(0, 0, cache_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the click counts when released over the picture.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

static bool isPlainSpace(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier;
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    // Taken here, so the window does not treat it as "move the story on".
    if (isPlainSpace(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWidget::keyReleaseEvent(QKeyEvent* event)
{
    // With the keyboard focus on it, Space presses the picture as a click does.
    if (isPlainSpace(event) && !event->isAutoRepeat()) {
        if (onClick)
            onClick();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

}  // namespace kite
