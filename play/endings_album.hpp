// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The endings album: which of the seven confession outcomes and which of the
// four endings the player has reached with each of the five girls, and on
// which day he first did. It outlives games and saves: it is a file of the
// data folder of its own, replaced in one step whenever something new is
// reached.

#include "core/save_load.hpp"
#include "platform/phrase.hpp"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

class MainWindow;

inline constexpr int albumGirls = 5;
inline constexpr int confessionOutcomes = 7;
inline constexpr int endingTexts = 4;
inline constexpr std::string_view albumFileName = "kite3-album.txt";

// A day of the player's calendar, not of the game's.
struct AlbumDay {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const AlbumDay&) const = default;
};
// "2026-12-13".
std::string albumDayText(const AlbumDay& day);

// The ending, 1 to 4, that a confession outcome from 1 to 7 leads to: the
// couple at a famous university, a modest marriage, a break-up, a life alone.
int endingOfOutcome(int outcomeClass);
// What the album calls outcome 1 to 7 and ending 1 to 4.
std::string_view outcomeTitle(int outcomeClass);
std::string_view endingTitle(int ending);
// The same as the catalogue's templates, for a view in another language;
// no template for numbers out of range.
Template outcomeTitleWords(int outcomeClass);
Template endingTitleWords(int ending);

class EndingsAlbum {
public:
    // When the player first reached it; nothing while it is locked. Girls
    // count from 1 to 5, outcomes from 1 to 7, endings from 1 to 4.
    std::optional<AlbumDay> outcomeReached(int girl, int outcomeClass) const;
    std::optional<AlbumDay> endingReached(int girl, int ending) const;
    // Whether this was new; the first day reached is kept.
    bool reachOutcome(int girl, int outcomeClass, AlbumDay day);
    bool reachEnding(int girl, int ending, AlbumDay day);
    // Everything `other` has reached too, each on the earlier of the two
    // days: what two copies of the game reached, together.
    void takeFrom(const EndingsAlbum& other);

    // One line per reached entry: "outcome 2 5 2026-12-13".
    std::string text() const;
    // Lines that make no sense are passed over, so that a damaged file
    // loses only what it lost.
    static EndingsAlbum fromText(std::string_view text);

private:
    template <int Count>
    using Days = std::array<std::array<std::optional<AlbumDay>, Count>, albumGirls>;

    Days<confessionOutcomes> outcomes_{};
    Days<endingTexts> endings_{};
};

Failure loadAlbum(const std::filesystem::path& file, EndingsAlbum& album);
// Adds the album to what the file holds, so that another copy of the game
// playing meanwhile loses nothing it reached.
Failure saveAlbum(const std::filesystem::path& file, const EndingsAlbum& album);

// Fills the album from the main window after each event: the outcome once
// the confession has decided it, the ending once its text is shown.
// Whether anything new was reached.
bool observeEndings(const MainWindow& w, EndingsAlbum& album, AlbumDay today);

}  // namespace kite
