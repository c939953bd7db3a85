// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/picture_widget.hpp"

#include "desktop/picture_cache.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace kite {

PictureWidget::PictureWidget(QString pictureFile, QString placeholderName, bool framed,
                             QWidget* parent)
    : QWidget(parent),
      pictureFile_(std::move(pictureFile)),
      placeholderName_(std::move(placeholderName)),
      framed_(framed)
{}

void PictureWidget::setPictureFile(const QString& pictureFile)
{
    if (pictureFile == pictureFile_)
        return;
    pictureFile_ = pictureFile;
    picture_ = QPixmap();
    standIn_ = false;
    requested_ = QSize();
    update();
}

void PictureWidget::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    update();
}

QSize PictureWidget::picturePixels() const
{
    const qreal ratio = devicePixelRatioF();
    if (!framed_)
        return size() * ratio;
    // A picture box shows its picture at the picture's own size.
    const std::optional<QSize> natural = PictureCache::shared().naturalSize(pictureFile_);
    return natural ? PictureCache::boxedPixels(*natural, scale_, size(), ratio) : QSize();
}

bool PictureWidget::choosePicture()
{
    PictureCache& cache = PictureCache::shared();
    const QSize pixels = picturePixels();
    if (pixels.isEmpty())
        return false;
    if (!picture_.isNull() && picture_.size() == pixels && !standIn_)
        return true;
    if (const std::optional<QPixmap> drawn = cache.drawn(pictureFile_, pixels)) {
        picture_ = *drawn;
        standIn_ = false;
        return true;
    }
    if (!picture_.isNull()) {
        // A new size: the old drawing stretched stands in for this frame,
        // and the sharp one follows between the next events.
        standIn_ = true;
        if (requested_ != pixels) {
            requested_ = pixels;
            QPointer<PictureWidget> self(this);
            cache.drawSoon(
                pictureFile_, pixels,
                [self, pixels, file = pictureFile_](const std::optional<QPixmap>& drawing) {
                    if (!self || !drawing || self->picturePixels() != pixels ||
                        self->pictureFile_ != file)
                        return;
                    self->picture_ = *drawing;
                    self->standIn_ = false;
                    self->update();
                });
        }
        return true;
    }
    std::optional<QPixmap> drawn = cache.picture(pictureFile_, pixels);
    if (!drawn)
        return false;
    picture_ = std::move(*drawn);
    standIn_ = false;
    return true;
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!choosePicture()) {
        paintPlaceholder(painter);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, standIn_);
    if (!framed_) {
        painter.drawPixmap(QRectF(rect()), picture_, QRectF(picture_.rect()));
        return;
    }
    // Inside a thin sunken border, centred.
    const QSizeF shown = QSizeF(picturePixels()) / devicePixelRatioF();
    const QPointF inset((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(QRectF(inset, shown), picture_, QRectF(picture_.rect()));
    painter.setPen(palette().mid().color());
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void PictureWidget::paintPlaceholder(QPainter& painter)
{
    // A flat tile with the control's name, so layout and layering can be
    // seen before the art arrives.
    painter.setRenderHint(QPainter::Antialiasing);
    const int hue = static_cast<int>(qHash(placeholderName_) % 360);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), QColor::fromHsv(hue, 60, 235));
    painter.setPen(QColor::fromHsv(hue, 120, 120));
    painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
    QFont small = font();
    small.setPixelSize(qMax(8, qMin(qRound(12 * scale_), height() / 2)));
    painter.setFont(small);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWrapAnywhere, placeholderName_);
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
