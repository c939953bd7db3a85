// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file on disk that a write never leaves half written: the new bytes go to
// a temporary file beside it, are forced to disk and then renamed over the
// old file, which the system does in one step. Two copies of the game
// writing one file take turns on the temporary file's lock, and each reads
// the file as the other left it. Every file the game writes goes through
// here: the saved game, its autosaves and backups, the endings album and the
// texts read. It knows nothing of what the bytes mean.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

// Why a file was not written or read, one line in the player's words; empty
// when it worked.
using FileFailure = std::string;

// What a file should hold, made from what it holds now (empty when there is
// no such file yet).
using FileChange = std::function<std::string(std::string_view current)>;

// Writes `start` over the first start.size() bytes of the saved game `file`,
// keeping any bytes the old file has beyond them; on failure the old file is
// untouched.
FileFailure saveFileStart(const std::filesystem::path& file, std::span<const unsigned char> start);

// The first `size` bytes of `file` (fewer when it is shorter) into `bytes`,
// which is written only on success. Never creates the file.
FileFailure readFileStart(const std::filesystem::path& file, std::size_t size,
                          std::vector<unsigned char>& bytes);

// Replaces `file` with what `change` makes of its current bytes, read while
// no other copy of the game can write it, so that two copies merging into
// one file lose nothing of each other's. On failure the old file is
// untouched.
FileFailure changeFile(const std::filesystem::path& file, const FileChange& change);
// Replaces `file` with `content`, whatever it held.
FileFailure replaceFile(const std::filesystem::path& file, std::string_view content);
// The whole file into `content`; empty when there is no such file. `content`
// is written only on success.
FileFailure readWholeFile(const std::filesystem::path& file, std::string& content);

}  // namespace kite
