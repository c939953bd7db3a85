// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the view tells about its own troubles, by subject; QT_LOGGING_RULES
// turns each on or off ("kite3.pictures.warning=false").

#include <QLoggingCategory>

namespace kite {

Q_DECLARE_LOGGING_CATEGORY(lcAssets)
Q_DECLARE_LOGGING_CATEGORY(lcPictures)
Q_DECLARE_LOGGING_CATEGORY(lcMedia)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

}  // namespace kite
