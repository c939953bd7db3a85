// SPDX-License-Identifier: GPL-3.0-or-later
// The endings album for the page: the gallery of what the player has reached,
// read from the album file in the save folder, which the page has made the
// working directory.

#include "play/album_gallery.hpp"
#include "play/album_json.hpp"
#include "play/endings_album.hpp"

#include <emscripten/emscripten.h>

#include <string>

namespace {

std::string albumText;

}  // namespace

extern "C" {

// The gallery as JSON (see progress/album_json.hpp). A missing or unreadable
// album is an empty one: every cell locked.
EMSCRIPTEN_KEEPALIVE const char* kite_album()
{
    kite::EndingsAlbum album;
    if (!kite::loadAlbum(std::string(kite::albumFileName), album).empty())
        album = {};
    albumText = kite::albumGalleryJson(kite::albumGallery(album));
    return albumText.c_str();
}

}  // extern "C"
