// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/album_json.hpp"

#include <nlohmann/json.hpp>

namespace kite {

namespace {

nlohmann::json cellJson(const AlbumCell& c)
{
    return {
        {"kind", c.kind == AlbumCellKind::Outcome ? "outcome" : "ending"},
        {"index", c.index},
        {"title", c.title},
        {"backdrop", c.backdrop},
        {"picture", c.picture},
        {"reached", c.reached},
        {"day", c.day},
        {"note", c.note},
        {"name", c.name},
    };
}

nlohmann::json girlJson(const AlbumGirl& girl)
{
    nlohmann::json cells = nlohmann::json::array();
    for (const AlbumCell& c : girl.cells)
        cells.push_back(cellJson(c));
    return {
        {"index", girl.index},       {"name", girl.name},       {"portrait", girl.portrait},
        {"count", girl.count},       {"reached", girl.reached}, {"total", girl.total},
        {"cells", std::move(cells)},
    };
}

}  // namespace

std::string albumGalleryJson(const AlbumGallery& gallery)
{
    nlohmann::json girls = nlohmann::json::array();
    for (const AlbumGirl& girl : gallery.girls)
        girls.push_back(girlJson(girl));
    const nlohmann::json out = {
        {"count", gallery.count},
        {"reached", gallery.reached},
        {"total", gallery.total},
        {"girls", std::move(girls)},
    };
    // A text that is not UTF-8 cannot come from the game's own titles; it
    // would still never stop the page from showing the album.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace kite
