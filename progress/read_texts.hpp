// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text of the message panel the player has ever seen, in any game, so
// that skipping can stop at what is new. Kept in a file of the data folder
// of its own: deleting the saved games does not forget it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kite {

inline constexpr std::string_view readTextsFileName = "read-texts.dat";

class ReadTexts {
public:
    using Clock = std::chrono::steady_clock;
    // How long a text read waits for others to share its write. With the
    // view's clock looking in every quarter of a second, a killed game loses
    // at most the last second's texts, and the panel never waits for a disk.
    static constexpr Clock::duration batch = std::chrono::milliseconds(750);

    // Reads the file; a missing or damaged one counts as nothing read yet.
    explicit ReadTexts(std::filesystem::path file);
    // Writes what is still waiting.
    ~ReadTexts();
    ReadTexts(const ReadTexts&) = delete;
    ReadTexts& operator=(const ReadTexts&) = delete;

    bool wasRead(std::string_view text) const;
    // Remembers a text as read, to be written within a batch of `now`. True
    // when the player had never read it before. A blank text is never new.
    bool markRead(std::string_view text, Clock::time_point now = Clock::now());
    // Writes the texts waiting once the first of them has waited a batch;
    // the view's clock calls it. A write that failed is tried again a batch
    // later.
    void flushDue(Clock::time_point now);
    // Writes the texts waiting now, whole or not at all, together with what
    // another copy of the game has written meanwhile, which this one then
    // counts as read too.
    void flush();
    bool waiting() const { return due_.has_value(); }
    std::size_t size() const { return seen_.size(); }
    // Why the file could not be written last time; empty when it was.
    const std::string& writeFailure() const { return writeFailure_; }

private:
    std::filesystem::path file_;
    std::unordered_set<std::uint64_t> seen_;
    std::vector<std::uint64_t> order_;  // as first read, for the file
    std::optional<Clock::time_point> due_;
    std::string writeFailure_;
};

}  // namespace kite
