// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A save shelf in a fresh working folder, and records that tell themselves
// apart.

#include "play/save_shelf.hpp"
#include "tests/support/room_fixture.hpp"

#include <algorithm>
#include <vector>

namespace kite::testing {

// A loadable record whose twenty values all differ from another's.
inline SaveRecord recordFrom(float first)
{
    SaveRecord record;
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = first + static_cast<float>(i);
    return record;
}

inline std::vector<unsigned char> bytesOf(const SaveRecord& record)
{
    const SaveBytes bytes = encodeSaveRecord(record);
    return {bytes.begin(), bytes.end()};
}

inline std::vector<ShelfEntry> entriesOf(const SaveShelf& shelf, ShelfKind kind)
{
    std::vector<ShelfEntry> all = shelf.entries();
    std::erase_if(all, [kind](const ShelfEntry& e) { return e.kind != kind; });
    return all;
}

// The first value of each record of a kind, newest first: which records
// are there, in which order.
inline std::vector<float> firstValues(const SaveShelf& shelf, ShelfKind kind)
{
    std::vector<float> values;
    for (const ShelfEntry& e : entriesOf(shelf, kind))
        values.push_back(e.record ? e.record->values[0] : -1.0f);
    return values;
}

class ShelfFixture : public ::testing::Test {
protected:
    WorkFolder folder;
    SaveShelf shelf{"."};
};

}  // namespace kite::testing
