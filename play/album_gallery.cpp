// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/album_gallery.hpp"

#include "core/girls.hpp"

#include <array>

namespace kite {

namespace {

// The portraits of girl 1 to 5, as the confession scene shows her.
constexpr std::array<std::string_view, albumGirls> portraits = {
    "Form4/Image23", "Form4/Image19", "Form4/Image22", "Form4/Image21", "Form4/Image20",
};
// A confession scene draws one of the three date backdrops by chance; the
// album shows them in turn, so that neighbouring outcomes look apart.
constexpr std::array<std::string_view, 3> dateBackdrops = {
    "Form4/Image30",
    "Form4/Image31",
    "Form4/Image32",
};
// Every ending text is read over the hero's room: the portraits and the
// backdrops are gone by then.
constexpr std::string_view room = "Form4/Picture1";

constexpr Template countTemplate = T("album.count", "已达成 {reached} / {total}");
constexpr Template firstReached = T("album.first_reached", "首次达成 {day}");
constexpr Template locked = T("album.locked", "未解锁");
// What a screen reader calls a cell.
constexpr Template cellName = T("album.cell_name", "{title},{note}");

// The same count template serves each girl and the whole gallery.
Phrase countWords(int reached, int total)
{
    return phrase(countTemplate, {number("reached", reached), number("total", total)});
}

// Builds each text in both forms: the phrase for other languages, and the Chinese string filled
// from that phrase's own arguments, so the two say the same. A cell counts as reached exactly when
// it has a day.
AlbumCell cell(AlbumCellKind kind, int index, const Template& title,
               const std::optional<AlbumDay>& day)
{
    AlbumCell c;
    c.kind = kind;
    c.index = index;
    c.title = title.source;
    c.titleWords = phrase(title);
    c.reached = day.has_value();
    c.day = day ? albumDayText(*day) : std::string();
    c.noteWords = day ? phrase(firstReached, {verbatim("day", c.day)}) : phrase(locked);
    c.note = fill(day ? firstReached.source : locked.source, c.noteWords.args);
    // The screen-reader name nests the title and the note as terms, each given with its phrase and
    // its Chinese text.
    c.nameWords =
        phrase(cellName, {term("title", c.titleWords, c.title), term("note", c.noteWords, c.note)});
    c.name = fill(cellName.source, c.nameWords.args);
    return c;
}

}  // namespace

// Girl 1 is element 0; anything outside 1 to albumGirls gives an empty name.
std::string_view albumPortrait(int girl)
{
    if (girl < 1 || girl > albumGirls)
        return {};
    return portraits[static_cast<std::size_t>(girl - 1)];
}

std::string_view outcomeBackdrop(int outcomeClass)
{
    if (outcomeClass < 1 || outcomeClass > confessionOutcomes)
        return {};
    // The modulo cycles the three backdrops: outcomes 1, 4 and 7 get Image30, outcomes 2 and 5 get
    // Image31, and outcomes 3 and 6 get Image32.
    return dateBackdrops[static_cast<std::size_t>(outcomeClass - 1) % dateBackdrops.size()];
}

// Every valid ending gets the same room picture.
std::string_view endingPicture(int ending)
{
    if (ending < 1 || ending > endingTexts)
        return {};
    return room;
}

// Every girl from 1 to albumGirls gets a row, even one girlByIndex does not know, who keeps an
// empty name. Her cells are confessionOutcomes outcomes, then endingTexts endings. With seven and
// four, her count is out of 11, and with five girls the gallery's count is out of 55.
AlbumGallery albumGallery(const EndingsAlbum& album)
{
    AlbumGallery gallery;
    for (int g = 1; g <= albumGirls; ++g) {
        AlbumGirl girl;
        girl.index = g;
        if (const Girl* known = girlByIndex(g)) {
            girl.name = known->name.source;
            girl.nameWords = phrase(known->name);
        }
        girl.portrait = albumPortrait(g);
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome) {
            AlbumCell c = cell(AlbumCellKind::Outcome, outcome, outcomeTitleWords(outcome),
                               album.outcomeReached(g, outcome));
            // Outcome cells draw the portrait over a date backdrop; ending cells set only the room
            // picture and leave the backdrop empty.
            c.backdrop = outcomeBackdrop(outcome);
            c.picture = girl.portrait;
            girl.cells.push_back(std::move(c));
        }
        for (int ending = 1; ending <= endingTexts; ++ending) {
            AlbumCell c = cell(AlbumCellKind::Ending, ending, endingTitleWords(ending),
                               album.endingReached(g, ending));
            c.picture = endingPicture(ending);
            girl.cells.push_back(std::move(c));
        }
        // Counted after both loops, from the cells themselves.
        for (const AlbumCell& c : girl.cells)
            girl.reached += c.reached ? 1 : 0;
        girl.total = static_cast<int>(girl.cells.size());
        girl.countWords = countWords(girl.reached, girl.total);
        girl.count = fill(countTemplate.source, girl.countWords.args);
        gallery.reached += girl.reached;
        gallery.total += girl.total;
        gallery.girls.push_back(std::move(girl));
    }
    gallery.countWords = countWords(gallery.reached, gallery.total);
    gallery.count = fill(countTemplate.source, gallery.countWords.args);
    return gallery;
}

}  // namespace kite
