// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings album as a gallery both views draw: for each girl her portrait
// and one cell per confession outcome and per ending, each with the picture
// the game shows at that moment. A reached cell is drawn in colour with the
// day first reached; a locked one as the silhouette of the same picture.
// Pictures are named as the views find them: "Form4/Image23" is
// pictures/Form4/Image23.svg.

#include "play/endings_album.hpp"

#include <string>
#include <vector>

namespace kite {

enum class AlbumCellKind { Outcome, Ending };

struct AlbumCell {
    AlbumCellKind kind = AlbumCellKind::Outcome;
    int index = 0;  // outcome 1 to 7, ending 1 to 4
    std::string title;
    // The scene's backdrop, drawn under `picture`; empty when the picture
    // fills the cell by itself.
    std::string backdrop;
    std::string picture;
    bool reached = false;
    std::string day;   // "2026-12-13"; empty while locked
    std::string note;  // "首次达成 2026-12-13" or "未解锁"
    std::string name;  // what a screen reader calls the cell: title and note
    // The title, note and name as the catalogue's phrases.
    Phrase titleWords;
    Phrase noteWords;
    Phrase nameWords;
};

struct AlbumGirl {
    int index = 0;  // 1 to 5
    std::string name;
    std::string portrait;
    std::vector<AlbumCell> cells;  // the outcomes in order, then the endings
    int reached = 0;
    int total = 0;
    std::string count;  // "已达成 2 / 11"
    Phrase nameWords;
    Phrase countWords;
};

struct AlbumGallery {
    std::vector<AlbumGirl> girls;
    int reached = 0;
    int total = 0;
    std::string count;  // "已达成 4 / 55"
    Phrase countWords;
};

AlbumGallery albumGallery(const EndingsAlbum& album);

// The pictures the game shows: a girl's portrait from 1 to 5, the backdrop
// an outcome's scene is drawn on and the picture an ending is read over.
// Empty for numbers out of range.
std::string_view albumPortrait(int girl);
std::string_view outcomeBackdrop(int outcomeClass);
std::string_view endingPicture(int ending);

}  // namespace kite
