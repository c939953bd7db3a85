// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/text_converter.hpp"

#include <algorithm>
#include <map>

namespace kite {

namespace {

// Cuts one line off rest and skips its '\n'; a last line without one takes the whole remainder,
// and a trailing '\r' is dropped, so "a\r\nb" gives "a" then "b".
std::string_view nextLine(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Splits on spaces only, so tabs stay inside words; leading, trailing and repeated spaces give no
// empty words, so "  a  b " gives {"a", "b"}.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        out.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return out;
}

}  // namespace

// Judges the length from the lead byte alone, without checking the continuation bytes. Bytes 0x80
// to 0xBF and 0xF8 and up count as one; a sequence cut short by the end is clipped, so any
// non-empty text advances by at least one byte.
std::size_t utf8CharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // A stray byte is a character of its own.
    std::size_t length = 1;
    if (lead >= 0xF8)
        length = 1;
    else if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::min(length, text.size());
}

void PhraseDictionary::add(std::string_view phrase, std::string_view converted)
{
    // longest_ is the byte length of the longest key and bounds how far lookups look; a repeated
    // phrase replaces its earlier conversion.
    longest_ = std::max(longest_, phrase.size());
    entries_.insert_or_assign(phrase, converted);
}

// Tries each prefix that ends on a character boundary within longest_ bytes, longest first,
// returning the matched byte length and its conversion. With longest_ 6 and three-byte characters,
// prefixes of 6 then 3 bytes are tried.
std::optional<std::pair<std::size_t, std::string_view>> PhraseDictionary::longestAt(
    std::string_view text) const
{
    // Where each character ends, as far as the longest phrase reaches.
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size() && at < longest_;) {
        at += utf8CharacterLength(text.substr(at));
        if (at <= longest_)
            ends.push_back(at);
    }
    // The longest first.
    for (std::size_t i = ends.size(); i-- > 0;)
        if (const auto found = entries_.find(text.substr(0, ends[i])); found != entries_.end())
            return std::pair{ends[i], std::string_view(found->second)};
    return std::nullopt;
}

// Blank lines are skipped but still counted in error line numbers. A line with a tab is an entry
// for the latest dictionary; other lines declare a dictionary, the segmentation dictionary or a
// conversion step. Names are resolved only at the end, so they may be used before they are
// declared.
std::optional<TextConverter> TextConverter::parse(std::string text, std::string* error)
{
    const auto fail = [&](std::string why) -> std::optional<TextConverter> {
        if (error)
            *error = std::move(why);
        return std::nullopt;
    };
    TextConverter converter;
    // The text lives on the heap behind file_, so the views the dictionaries keep into it stay
    // valid when the converter is moved.
    converter.file_ = std::make_unique<const std::string>(std::move(text));
    std::string_view file = *converter.file_;
    std::map<std::string, std::size_t, std::less<>> named;
    std::optional<std::string> segmentation;
    std::vector<std::vector<std::string>> chain;
    PhraseDictionary* filling = nullptr;
    for (int number = 1; !file.empty(); ++number) {
        const std::string_view line = nextLine(file);
        if (line.empty())
            continue;
        if (const std::size_t tab = line.find('\t'); tab != std::string_view::npos) {
            if (!filling || tab == 0)
                return fail("line " + std::to_string(number) + ": an entry outside a dictionary");
            // The first of the conversions is the one the library gives.
            const std::string_view values = line.substr(tab + 1);
            // Only the first space-separated value is kept; with no space the whole rest is kept.
            filling->add(line.substr(0, tab), values.substr(0, values.find(' ')));
            continue;
        }
        const std::vector<std::string_view> parts = words(line);
        // Exactly two words are needed, so "dictionary a b" falls through to "not understood".
        if (parts.size() >= 2 && parts[0] == "dictionary" && parts.size() == 2) {
            if (named.contains(parts[1]))
                return fail("line " + std::to_string(number) + ": a second dictionary " +
                            std::string(parts[1]));
            named.emplace(std::string(parts[1]), converter.dictionaries_.size());
            filling = &converter.dictionaries_.emplace_back();
        } else if (parts.size() == 2 && parts[0] == "segmentation") {
            // A later segmentation line replaces an earlier one.
            segmentation = std::string(parts[1]);
        } else if (parts.size() >= 2 && parts[0] == "conversion") {
            // Each conversion line is one step, and its names form a group that is tried in order.
            chain.emplace_back(parts.begin() + 1, parts.end());
        } else {
            return fail("line " + std::to_string(number) + ": not understood");
        }
    }
    const auto find = [&](const std::string& name) -> std::optional<std::size_t> {
        const auto it = named.find(name);
        return it == named.end() ? std::nullopt : std::optional(it->second);
    };
    if (!segmentation)
        return fail("no segmentation");
    if (const auto index = find(*segmentation))
        converter.segmentation_ = *index;
    else
        return fail("no dictionary " + *segmentation);
    if (chain.empty())
        return fail("no conversion");
    for (const std::vector<std::string>& step : chain) {
        Group group;
        for (const std::string& name : step) {
            const auto index = find(name);
            if (!index)
                return fail("no dictionary " + name);
            group.push_back(*index);
        }
        converter.chain_.push_back(std::move(group));
    }
    return converter;
}

// Splits text greedily into the longest phrases of the segmentation dictionary and the runs
// between them, so joining the output gives the text back; with phrase "ab", "xaby" gives "x",
// "ab", "y".
std::vector<std::string_view> TextConverter::segments(std::string_view text) const
{
    std::vector<std::string_view> out;
    const PhraseDictionary& phrases = dictionaries_[segmentation_];
    // The characters no phrase starts with, kept together.
    std::size_t unmatchedFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const auto found = phrases.longestAt(text.substr(at))) {
            if (unmatchedFrom < at)
                out.push_back(text.substr(unmatchedFrom, at - unmatchedFrom));
            out.push_back(text.substr(at, found->first));
            at += found->first;
            unmatchedFrom = at;
        } else {
            at += utf8CharacterLength(text.substr(at));
        }
    }
    if (unmatchedFrom < text.size())
        out.push_back(text.substr(unmatchedFrom));
    return out;
}

std::optional<std::pair<std::size_t, std::string_view>> TextConverter::longestAt(
    std::string_view text, const Group& group) const
{
    // The first dictionary in the group with any match wins, even if a later one would match
    // longer.
    for (const std::size_t index : group)
        if (auto found = dictionaries_[index].longestAt(text))
            return found;
    return std::nullopt;
}

// Converts left to right, taking the longest match at each spot and copying unmatched characters
// as they are.
std::string TextConverter::convertPiece(std::string_view piece, const Group& group) const
{
    std::string out;
    out.reserve(piece.size());
    for (std::size_t at = 0; at < piece.size();) {
        if (const auto found = longestAt(piece.substr(at), group)) {
            out += found->second;
            at += found->first;
        } else {
            const std::size_t length = utf8CharacterLength(piece.substr(at));
            out += piece.substr(at, length);
            at += length;
        }
    }
    return out;
}

std::string TextConverter::convert(std::string_view text) const
{
    std::vector<std::string> pieces;
    for (const std::string_view piece : segments(text))
        pieces.emplace_back(piece);
    // Each step runs over all the pieces before the next step, and pieces never merge, so no match
    // spans a segment boundary.
    for (const Group& step : chain_)
        for (std::string& piece : pieces)
            piece = convertPiece(piece, step);
    std::string out;
    out.reserve(text.size());
    for (const std::string& piece : pieces)
        out += piece;
    return out;
}

}  // namespace kite
