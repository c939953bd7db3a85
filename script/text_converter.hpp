// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Simplified characters to Traditional ones, phrase by phrase, the way the
// desktop's conversion library does it, with its own dictionaries turned
// into text when the game is built. A text is first cut into phrases: at
// each place the longest phrase of the cutting dictionary that starts there,
// the characters no phrase starts with kept together as one piece. Then each
// step of the conversion rewrites every piece on its own, again taking the
// longest entry at each place from the first of its dictionaries that has
// one there.
//
// The dictionaries' file, one entry a line:
//   segmentation STPhrases
//   conversion STPhrases STCharacters
//   conversion TWPhrases
//   dictionary STPhrases
//   <phrase> TAB <its conversion>
//   ...

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kite {

// Its texts live in the file it was read from, which its converter keeps.
class PhraseDictionary {
public:
    void add(std::string_view phrase, std::string_view converted);
    // The longest phrase, in whole UTF-8 characters, that text starts with,
    // with its conversion; nothing when none does.
    std::optional<std::pair<std::size_t, std::string_view>> longestAt(std::string_view text) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string_view, std::string_view> entries_;
    std::size_t longest_ = 0;  // bytes
};

class TextConverter {
public:
    // Nothing, and the reason in `error`, when the file is not a whole one.
    static std::optional<TextConverter> parse(std::string file, std::string* error = nullptr);

    std::string convert(std::string_view text) const;

    // The pieces the text is cut into before it is converted.
    std::vector<std::string_view> segments(std::string_view text) const;

private:
    using Group = std::vector<std::size_t>;
    std::string convertPiece(std::string_view piece, const Group& group) const;
    std::optional<std::pair<std::size_t, std::string_view>> longestAt(std::string_view text,
                                                                      const Group& group) const;

    std::unique_ptr<const std::string> file_;
    std::vector<PhraseDictionary> dictionaries_;
    std::size_t segmentation_ = 0;
    std::vector<Group> chain_;
};

// The length in bytes of the UTF-8 character text starts with: at least 1,
// at most what is left, so that broken bytes pass through one by one.
std::size_t utf8CharacterLength(std::string_view text);

}  // namespace kite
