// SPDX-License-Identifier: GPL-3.0-or-later
// The media module's entry point: the real back end behind the boundary the
// game loads it through.

#include "desktop/media/media_module.hpp"
#include "desktop/media/qt_media.hpp"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT kite::MediaModule* kite_create_media(const char* audioFolder,
                                                              const char* soundFont,
                                                              kite::MediaModuleHost* host)
{
    return new kite::QtMedia(
        audioFolder, [host](const std::string& message) { host->reportError(message); }, soundFont);
}

// The entry point must match what the game looks up.
static_assert(std::is_same_v<decltype(&kite_create_media), kite::CreateMedia>);
