// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saved game: twenty fields of GameState kept as one record of 80 bytes,
// twenty little-endian single-precision floats with no header, in the file
// "kite3.rec" of the working directory; and the save and load buttons.

#include "core/handlers.hpp"
#include "platform/save_file.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace kite {

struct GameState;

inline constexpr std::size_t saveFieldCount = 20;
inline constexpr std::size_t saveRecordSize = saveFieldCount * 4;
inline constexpr std::string_view saveFileName = "kite3.rec";
// Up to this magnitude a single-precision float holds every whole number.
inline constexpr int largestExactWhole = 16777216;

// The staging area between GameState and the file, in the file's order.
struct SaveRecord {
    std::array<float, saveFieldCount> values{};
};

// One saved field: where it lives in GameState and what the player calls it.
struct SavedField {
    int GameState::*field;
    std::string_view label;
};
// The twenty saved fields in record order: field i lies at byte 4 * i. The
// save manager names a record's figures by them.
std::span<const SavedField, saveFieldCount> savedFields();

using SaveBytes = std::array<unsigned char, saveRecordSize>;

// Why a save or load did not happen, one line in the player's words;
// empty when it worked.
using Failure = FileFailure;

// Whether a value can come back from the file into a game: finite, whole and
// no larger than a float holds exactly.
bool isLoadableValue(float value);

// A state whose saved fields a float cannot all hold exactly is refused.
Failure whyNotSavable(const GameState& state);
SaveRecord recordFromState(const GameState& state);
SaveBytes encodeSaveRecord(const SaveRecord& record);
SaveRecord decodeSaveRecord(std::span<const unsigned char, saveRecordSize> bytes);
// Checks every value before anything may be copied into a game.
Failure whyNotLoadable(const SaveRecord& record);
// Copies the values into their fields; the record must be loadable.
void applySaveRecord(const SaveRecord& record, GameState& state);

// The first record of a file's bytes (only the first 80 count); `record` is
// written only when the whole record is there and loadable.
Failure parseSaveBytes(std::span<const unsigned char> bytes, SaveRecord& record);

// Writes the record over the first 80 bytes of `file` in one step, keeping
// any bytes beyond them; on failure the old file is untouched.
Failure writeSaveFile(const std::filesystem::path& file, const SaveRecord& record);
// Reads the first record of `file`; never creates it. `record` is written
// only on success.
Failure readSaveFile(const std::filesystem::path& file, SaveRecord& record);

// The save button Command15 and the load button Command16.
void addSaveLoad(MainWindowHandlers& handlers);

}  // namespace kite
