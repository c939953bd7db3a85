// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/endings_album.hpp"

#include "core/main_window.hpp"
#include "platform/save_file.hpp"

#include <charconv>
#include <cstdio>
#include <sstream>
#include <tuple>

namespace kite {

namespace {

// Element 0 is outcome 1; each title's source is the Chinese that the plain title functions
// return.
constexpr std::array<Template, confessionOutcomes> outcomeTitles = {
    T("album.outcome.1", "她也一直喜欢着他"), T("album.outcome.2", "她接受了他的心意"),
    T("album.outcome.3", "愿意继续了解对方"), T("album.outcome.4", "太突然了"),
    T("album.outcome.5", "还是做好朋友吧"),   T("album.outcome.6", "她早有男友"),
    T("album.outcome.7", "断然拒绝"),
};
constexpr std::array<Template, endingTexts> endingTitles = {
    T("album.ending.1", "一同考进名牌大学"),
    T("album.ending.2", "两年后结婚"),
    T("album.ending.3", "两年后分手"),
    T("album.ending.4", "终身单身"),
};
// The confession scenes hand over: outcomes 1 and 2 to the first ending, 3
// to the second, 4 and 5 to the third, 6 and 7 to the fourth.
constexpr std::array<int, confessionOutcomes> endingOf = {1, 1, 2, 3, 3, 4, 4};

// Where the scene engine waits while an ending text is shown: the next
// press hands over to the ending window.
constexpr int endingShownStep = 959;

// The day of one girl's entry, or null for numbers out of range; const or
// not as the album is.
template <typename Days>
auto* slotOf(Days& days, int girl, int index)
{
    using Slot = decltype(&days[0][0]);
    // The index bound comes from the inner array's size, so one check serves both outcomes and
    // endings. Slot is a const pointer when days is const.
    if (girl < 1 || girl > albumGirls || index < 1 || index > static_cast<int>(days[0].size()))
        return static_cast<Slot>(nullptr);
    return &days[static_cast<std::size_t>(girl - 1)][static_cast<std::size_t>(index - 1)];
}

// Only the first day counts. A slot already filled keeps its day and the call returns false, as it
// does for a null slot.
bool reach(std::optional<AlbumDay>* slot, AlbumDay day)
{
    if (!slot || slot->has_value())
        return false;
    *slot = day;
    return true;
}

// The whole text must parse as an int: "" and "12a" fail, while a leading minus sign does parse.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Only the exact shape YYYY-MM-DD passes, and the day is checked only against 1 to 31, whatever
// the month.
std::optional<AlbumDay> dayFrom(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = number(text.substr(0, 4));
    const auto month = number(text.substr(5, 2));
    const auto day = number(text.substr(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    return AlbumDay{*year, *month, *day};
}

bool before(const AlbumDay& a, const AlbumDay& b)
{
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Per slot, a day in other fills an empty slot or replaces a later day. A slot other lacks is left
// alone, so merging never loses an entry.
template <typename Days>
void takeEarlier(Days& days, const Days& other)
{
    for (std::size_t girl = 0; girl < days.size(); ++girl)
        for (std::size_t i = 0; i < days[girl].size(); ++i) {
            const auto& theirs = other[girl][i];
            auto& ours = days[girl][i];
            if (theirs && (!ours || before(*theirs, *ours)))
                ours = theirs;
        }
}

// One line per reached slot, with numbers 1-based: the girl at position 1 and slot 2 is written
// "outcome 2 3" followed by the day. Unreached slots write nothing.
template <typename Days>
void writeLines(std::string& out, std::string_view kind, const Days& days)
{
    for (std::size_t girl = 0; girl < days.size(); ++girl)
        for (std::size_t i = 0; i < days[girl].size(); ++i)
            if (const auto& day = days[girl][i])
                out += std::string(kind) + " " + std::to_string(girl + 1) + " " +
                       std::to_string(i + 1) + " " + albumDayText(*day) + "\n";
}

}  // namespace

// Zero-padded to four, two and two digits, the shape dayFrom reads back.
std::string albumDayText(const AlbumDay& day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// Gives 0 for anything outside the outcomes; observeEndings treats that as no outcome yet.
int endingOfOutcome(int outcomeClass)
{
    if (outcomeClass < 1 || outcomeClass > confessionOutcomes)
        return 0;
    return endingOf[static_cast<std::size_t>(outcomeClass - 1)];
}

std::string_view outcomeTitle(int outcomeClass)
{
    return outcomeTitleWords(outcomeClass).source;
}

std::string_view endingTitle(int ending)
{
    return endingTitleWords(ending).source;
}

// A number out of range gives a default Template.
Template outcomeTitleWords(int outcomeClass)
{
    if (outcomeClass < 1 || outcomeClass > confessionOutcomes)
        return {};
    return outcomeTitles[static_cast<std::size_t>(outcomeClass - 1)];
}

Template endingTitleWords(int ending)
{
    if (ending < 1 || ending > endingTexts)
        return {};
    return endingTitles[static_cast<std::size_t>(ending - 1)];
}

// Empty both for a number out of range and for an entry not yet reached.
std::optional<AlbumDay> EndingsAlbum::outcomeReached(int girl, int outcomeClass) const
{
    const auto* slot = slotOf(outcomes_, girl, outcomeClass);
    return slot ? *slot : std::nullopt;
}

std::optional<AlbumDay> EndingsAlbum::endingReached(int girl, int ending) const
{
    const auto* slot = slotOf(endings_, girl, ending);
    return slot ? *slot : std::nullopt;
}

bool EndingsAlbum::reachOutcome(int girl, int outcomeClass, AlbumDay day)
{
    return reach(slotOf(outcomes_, girl, outcomeClass), day);
}

bool EndingsAlbum::reachEnding(int girl, int ending, AlbumDay day)
{
    return reach(slotOf(endings_, girl, ending), day);
}

void EndingsAlbum::takeFrom(const EndingsAlbum& other)
{
    takeEarlier(outcomes_, other.outcomes_);
    takeEarlier(endings_, other.endings_);
}

// Outcome lines come first, then ending lines.
std::string EndingsAlbum::text() const
{
    std::string out;
    writeLines(out, "outcome", outcomes_);
    writeLines(out, "ending", endings_);
    return out;
}

// A line must hold exactly four words. Shorter or longer lines, bad numbers, bad days and unknown
// kinds are skipped, and slotOf drops numbers out of range. For a slot given twice the first line
// wins, since reach never overwrites.
EndingsAlbum EndingsAlbum::fromText(std::string_view text)
{
    EndingsAlbum album;
    std::istringstream in{std::string(text)};
    std::string kind;
    std::string girl;
    std::string index;
    std::string day;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string extra;
        if (!(words >> kind >> girl >> index >> day) || (words >> extra))
            continue;
        const auto g = number(girl);
        const auto i = number(index);
        const auto d = dayFrom(day);
        if (!g || !i || !d)
            continue;
        if (kind == "outcome")
            album.reachOutcome(*g, *i, *d);
        else if (kind == "ending")
            album.reachEnding(*g, *i, *d);
    }
    return album;
}

// A missing file reads as empty text and so as an empty album; on a read failure `album` is left
// untouched.
Failure loadAlbum(const std::filesystem::path& file, EndingsAlbum& album)
{
    std::string text;
    if (Failure failure = readWholeFile(file, text); !failure.empty())
        return failure;
    album = EndingsAlbum::fromText(text);
    return {};
}

// The text the lambda receives is parsed and merged with this album, keeping the earlier day of
// each entry. Entries found only in that text are kept.
Failure saveAlbum(const std::filesystem::path& file, const EndingsAlbum& album)
{
    return changeFile(file, [&album](std::string_view current) {
        EndingsAlbum both = EndingsAlbum::fromText(current);
        both.takeFrom(album);
        return both.text();
    });
}

// The outcome is recorded as soon as it is set; the ending only once the scene engine waits at the
// ending text. today is stored as given.
bool observeEndings(const MainWindow& w, EndingsAlbum& album, AlbumDay today)
{
    const GameState& s = w.state;
    // The outcome is set once, by the confession, and never cleared.
    if (endingOfOutcome(s.outcomeClass) == 0)
        return false;
    bool changed = album.reachOutcome(s.calledGirl, s.outcomeClass, today);
    // reachEnding sits left of ||, so it always runs; in the other order it would be skipped
    // whenever the outcome was new.
    if (s.step == endingShownStep)
        changed = album.reachEnding(s.calledGirl, endingOfOutcome(s.outcomeClass), today) ||
                  changed;
    return changed;
}

}  // namespace kite
