// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QR code drawn by libqrencode: black modules on white with the four
// modules of quiet zone a camera needs around them.

#include <QImage>
#include <QString>

namespace kite {

// Each module `moduleSize` pixels square; a null image when the text does
// not fit a QR code.
QImage qrImage(const QString& text, int moduleSize);

}  // namespace kite
