// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small file of the data folder replaced in one step, as the save is:
// written beside it, forced to disk, renamed over it. A process killed at
// any point leaves the old file or the new one, whole.

#include "core/save_load.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace kite {

Failure replaceFile(const std::filesystem::path& file, std::string_view content);
// The whole file; empty when there is none. `content` is written only on
// success.
Failure readWholeFile(const std::filesystem::path& file, std::string& content);

}  // namespace kite
