// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/qr_image.hpp"

#include <qrencode.h>

#include <QPainter>

#include <memory>

namespace kite {

namespace {

constexpr int quietZone = 4;

struct QrFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QImage qrImage(const QString& text, int moduleSize)
{
    const QByteArray bytes = text.toUtf8();
    // Medium correction: a phone's camera still reads it from a screen with
    // glare, and a link of some 180 characters stays a code of 61 modules.
    std::unique_ptr<QRcode, QrFree> code(QRcode_encodeData(
        static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
        0, QR_ECLEVEL_M));
    if (!code || moduleSize <= 0)
        return {};
    const int width = code->width;
    const int side = (width + 2 * quietZone) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x)
            // The lowest bit of each module is its colour; the others say
            // what part of the code it belongs to.
            if (code->data[y * width + x] & 1)
                painter.fillRect((x + quietZone) * moduleSize, (y + quietZone) * moduleSize,
                                 moduleSize, moduleSize, Qt::black);
    return image;
}

}  // namespace kite
