// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/logging.hpp"

namespace kite {

// These names are what QT_LOGGING_RULES matches, as in "kite3.media.debug=true".
Q_LOGGING_CATEGORY(lcAssets, "kite3.assets")
Q_LOGGING_CATEGORY(lcPictures, "kite3.pictures")
Q_LOGGING_CATEGORY(lcMedia, "kite3.media")
Q_LOGGING_CATEGORY(lcSettings, "kite3.settings")

}  // namespace kite
