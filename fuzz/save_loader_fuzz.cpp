// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary file contents to the save loader. A record is either taken
// whole, with values that survive a trip through GameState and back, or
// refused with the record untouched and a one-line reason.

#include "core/game_state.hpp"
#include "core/save_load.hpp"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kite;
    SaveRecord record;
    record.values.fill(-7.0f);
    const Failure failure = parseSaveBytes(std::span<const unsigned char>(data, size), record);

    if (!failure.empty()) {
        require(failure.find_first_of("\r\n") == std::string::npos);
        for (float v : record.values)
            require(v == -7.0f);
        return 0;
    }
    require(size >= saveRecordSize);
    for (float v : record.values)
        require(isLoadableValue(v));

    GameState state;
    applySaveRecord(record, state);
    require(whyNotSavable(state).empty());
    const SaveRecord again = recordFromState(state);
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        require(again.values[i] == record.values[i]);
    return 0;
}
