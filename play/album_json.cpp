// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/album_json.hpp"

#include <nlohmann/json.hpp>

namespace kite {

namespace {

// sayIn gets the phrase and the stored Chinese for each text. Kind, index, pictures, reached and
// day go out unchanged in every language.
nlohmann::json cellJson(const AlbumCell& c, Language language)
{
    return {
        {"kind", c.kind == AlbumCellKind::Outcome ? "outcome" : "ending"},
        {"index", c.index},
        {"title", sayIn(language, c.titleWords, c.title)},
        {"backdrop", c.backdrop},
        {"picture", c.picture},
        {"reached", c.reached},
        {"day", c.day},
        {"note", sayIn(language, c.noteWords, c.note)},
        {"name", sayIn(language, c.nameWords, c.name)},
    };
}

// Cells keep the gallery's order: outcomes first, then endings.
nlohmann::json girlJson(const AlbumGirl& girl, Language language)
{
    nlohmann::json cells = nlohmann::json::array();
    for (const AlbumCell& c : girl.cells)
        cells.push_back(cellJson(c, language));
    return {
        {"index", girl.index},       {"name", sayIn(language, girl.nameWords, girl.name)},
        {"portrait", girl.portrait}, {"count", sayIn(language, girl.countWords, girl.count)},
        {"reached", girl.reached},   {"total", girl.total},
        {"cells", std::move(cells)},
    };
}

}  // namespace

// Girls go out in gallery order; an empty gallery gives an empty girls array, not a missing key.
std::string albumGalleryJson(const AlbumGallery& gallery, Language language)
{
    nlohmann::json girls = nlohmann::json::array();
    for (const AlbumGirl& girl : gallery.girls)
        girls.push_back(girlJson(girl, language));
    const nlohmann::json out = {
        {"count", sayIn(language, gallery.countWords, gallery.count)},
        {"reached", gallery.reached},
        {"total", gallery.total},
        {"girls", std::move(girls)},
    };
    // A text that is not UTF-8 cannot come from the game's own titles; it
    // would still never stop the page from showing the album.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kite
