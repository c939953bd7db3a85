// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logging.hpp"

namespace kite {

Q_LOGGING_CATEGORY(lcLaunch, "kite3.launch")
Q_LOGGING_CATEGORY(lcGallery, "kite3.gallery")

}  // namespace kite
