// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program tells about its start and the screenshot gallery, by
// subject; QT_LOGGING_RULES turns each on or off.

#include <QLoggingCategory>

namespace kite {

Q_DECLARE_LOGGING_CATEGORY(lcLaunch)
Q_DECLARE_LOGGING_CATEGORY(lcGallery)

}  // namespace kite
