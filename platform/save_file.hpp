// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file on disk that a save never leaves half written: the new bytes go to
// a temporary file beside it, are forced to disk and then renamed over the
// old file, which the system does in one step. Two copies of the game saving
// one file take turns. It knows nothing of what the bytes mean.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace kite {

// Why a file was not written or read, one line in the player's words; empty
// when it worked.
using FileFailure = std::string;

// Writes `start` over the first start.size() bytes of `file`, keeping any
// bytes the old file has beyond them; on failure the old file is untouched.
FileFailure saveFileStart(const std::filesystem::path& file, std::span<const unsigned char> start);

// The first `size` bytes of `file` (fewer when it is shorter) into `bytes`,
// which is written only on success. Never creates the file.
FileFailure readFileStart(const std::filesystem::path& file, std::size_t size,
                          std::vector<unsigned char>& bytes);

}  // namespace kite
