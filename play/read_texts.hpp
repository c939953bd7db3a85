// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the message panel the player has ever seen, in any game, so
// that skipping can stop at what is new. Kept in a file of the data folder
// of its own: deleting the saved games does not forget it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kite {

inline constexpr std::string_view readTextsFileName = "read-texts.dat";

class ReadTexts {
public:
    // Reads the file; a missing or damaged one counts as nothing read yet.
    explicit ReadTexts(std::filesystem::path file);

    bool wasRead(std::string_view text) const;
    // Remembers a text as read and writes the file at once, whole or not at
    // all. True when the player had never read it before. A blank text is
    // never new.
    bool markRead(std::string_view text);
    std::size_t size() const { return seen_.size(); }
    // Why the file could not be written last time; empty when it was.
    const std::string& writeFailure() const { return writeFailure_; }

private:
    std::filesystem::path file_;
    std::unordered_set<std::uint64_t> seen_;
    std::vector<std::uint64_t> order_;  // as first read, for the file
    std::string writeFailure_;
};

}  // namespace kite
