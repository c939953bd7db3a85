// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings gallery as the browser's page reads it.

#include "catalogue/catalogue.hpp"
#include "play/album_gallery.hpp"

#include <string>

namespace kite {

// One JSON object in UTF-8:
// {"count","reached","total","girls":[{"index","name","portrait","count",
//  "reached","total","cells":[{"kind":"outcome"|"ending","index","title",
//  "backdrop","picture","reached","day","note","name"}]}]}
// The texts in `language`; the Chinese the gallery holds by default.
std::string albumGalleryJson(const AlbumGallery& gallery, Language language = Language::Chinese);

}  // namespace kite
