// SPDX-License-Identifier: GPL-3.0-or-later
// The save record as pure data: layout, encoding and the checks that guard
// loading, without a window or a file.

#include "core/save_load.hpp"
#include "tests/support/room_fixture.hpp"

#include <climits>
#include <cmath>
#include <limits>

namespace kite::testing {
namespace {

// One field of the file: its byte offset, the GameState member it holds, and a name for failure
// messages.
struct Slot {
    std::size_t offset;
    int GameState::*field;
    const char* name;
};

// The file layout, written out here on its own so that the game's field
// table is checked against it rather than against itself.
const Slot layout[] = {
    {0, &GameState::stamina, "stamina"},
    {4, &GameState::intellect, "intellect"},
    {8, &GameState::charm, "charm"},
    {12, &GameState::sociability, "sociability"},
    {16, &GameState::cultivation, "cultivation"},
    {20, &GameState::looks, "looks"},
    {24, &GameState::martial, "martial"},
    {28, &GameState::temperament, "temperament"},
    {32, &GameState::medicine, "medicine"},
    {36, &GameState::maturity, "maturity"},
    {40, &GameState::favour, "favour"},
    {44, &GameState::money, "money"},
    {48, &GameState::year, "year"},
    {52, &GameState::month, "month"},
    {56, &GameState::day, "day"},
    {60, &GameState::girlsMet, "girlsMet"},
    {64, &GameState::schoolVisits, "schoolVisits"},
    {68, &GameState::jobVisits, "jobVisits"},
    {72, &GameState::shopVisits, "shopVisits"},
    {76, &GameState::streetWins, "streetWins"},
};

// A state whose saved fields all differ from one another, some negative.
GameState distinctState()
{
    GameState s;
    // The values run −40, −3, 34 and on in steps of 37 up to 663: twenty different whole numbers,
    // the first two negative.
    int value = -40;
    for (const Slot& slot : layout) {
        s.*slot.field = value;
        value += 37;
    }
    return s;
}

TEST(SaveRecord, EachFieldLiesAtItsOffsetAsALittleEndianFloat)
{
    const GameState s = distinctState();
    // Encodes through the game's own recordFromState and checks the bytes against the separate
    // layout table.
    const SaveBytes encoded = encodeSaveRecord(recordFromState(s));
    const std::vector<unsigned char> bytes(encoded.begin(), encoded.end());
    ASSERT_EQ(bytes.size(), 80u);
    for (const Slot& slot : layout)
        EXPECT_EQ(floatAt(bytes, slot.offset), static_cast<float>(s.*slot.field)) << slot.name;
}

TEST(SaveRecord, KnownBytesOfTheStartingValues)
{
    GameState s;
    // Only the four non-zero starting values are set; the test looks at the bytes of stamina and
    // year only.
    s.stamina = 60;
    s.year = 1999;
    s.month = 9;
    s.day = 1;
    const SaveBytes bytes = encodeSaveRecord(recordFromState(s));
    // 60.0f is 0x42700000 and 1999.0f is 0x44F9E000, lowest byte first.
    EXPECT_EQ((std::array<int, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}),
              (std::array<int, 4>{0x00, 0x00, 0x70, 0x42}));
    EXPECT_EQ((std::array<int, 4>{bytes[48], bytes[49], bytes[50], bytes[51]}),
              (std::array<int, 4>{0x00, 0xE0, 0xF9, 0x44}));
}

TEST(SaveRecord, DecodingGivesBackEveryBitThatWasEncoded)
{
    SaveRecord record;
    // Includes values that loading would refuse (−0, infinity, a denormal, 3e9) to show that
    // encoding and decoding alone lose nothing.
    const float samples[] = {0.0f,
                             -0.0f,
                             1.0f,
                             -3.0f,
                             16777216.0f,
                             -16777216.0f,
                             1.5f,
                             std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::denorm_min(),
                             3e9f};
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = samples[i % std::size(samples)];
    const SaveRecord back = decodeSaveRecord(encodeSaveRecord(record));
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.values[i]),
                  std::bit_cast<std::uint32_t>(record.values[i]))
            << "value " << i;
}

struct ValueCase {
    float value;
    bool loadable;
    const char* what;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.what;
}

class LoadableValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(LoadableValue, OnlyFiniteWholeNumbersAFloatHoldsExactly)
{
    // Loadable means finite, whole and no larger than 2²⁴ in size; 16777218 is whole but lies past
    // the exact range, and 0.99999994 is the largest float below 1.
    EXPECT_EQ(isLoadableValue(GetParam().value), GetParam().loadable) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Values, LoadableValue,
    ::testing::Values(ValueCase{0.0f, true, "zero"}, ValueCase{-0.0f, true, "negative_zero"},
                      ValueCase{1999.0f, true, "a_year"}, ValueCase{-3.0f, true, "negative"},
                      ValueCase{16777216.0f, true, "largest_exact"},
                      ValueCase{-16777216.0f, true, "most_negative_exact"},
                      ValueCase{16777218.0f, false, "whole_past_exact"},
                      ValueCase{-16777218.0f, false, "negative_past_exact"},
                      ValueCase{3e9f, false, "three_billion"}, ValueCase{1.5f, false, "a_half"},
                      ValueCase{-0.5f, false, "negative_half"},
                      ValueCase{0.99999994f, false, "just_below_one"},
                      ValueCase{std::numeric_limits<float>::denorm_min(), false, "denormal"},
                      ValueCase{std::numeric_limits<float>::quiet_NaN(), false, "nan"},
                      ValueCase{std::numeric_limits<float>::infinity(), false, "infinity"},
                      ValueCase{-std::numeric_limits<float>::infinity(), false, "minus_infinity"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.what); });

struct SavableCase {
    const char* name;
    int GameState::*field;
    int value;
    bool savable;
    bool inRecord;
};

void PrintTo(const SavableCase& c, std::ostream* out)
{
    *out << c.name;
}

class SavableState : public ::testing::TestWithParam<SavableCase> {};

TEST_P(SavableState, ASavedValueMustComeBackExactly)
{
    GameState s = distinctState();
    // Only one field moves out of the otherwise savable distinct state, so any refusal comes from
    // that field.
    s.*GetParam().field = GetParam().value;
    const Failure failure = whyNotSavable(s);
    EXPECT_EQ(failure.empty(), GetParam().savable) << failure;
    // Only fields in the record come back through applySaveRecord; step and homeDraw are not
    // carried, so their round trip is not checked.
    if (GetParam().savable && GetParam().inRecord) {
        GameState back;
        applySaveRecord(recordFromState(s), back);
        // ±2²⁴ must come back exactly; ±(2²⁴ + 1), INT_MIN and INT_MAX are refused before they
        // could be rounded.
        EXPECT_EQ(back.*GetParam().field, GetParam().value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, SavableState,
    ::testing::Values(SavableCase{"largest", &GameState::money, 16777216, true, true},
                      SavableCase{"most_negative", &GameState::money, -16777216, true, true},
                      SavableCase{"one_too_many", &GameState::money, 16777217, false, true},
                      SavableCase{"one_too_few", &GameState::streetWins, -16777217, false, true},
                      SavableCase{"int_min", &GameState::stamina, INT_MIN, false, true},
                      SavableCase{"int_max", &GameState::favour, INT_MAX, false, true},
                      // Fields outside the record may hold anything.
                      SavableCase{"step_unsaved", &GameState::step, INT_MAX, true, false},
                      SavableCase{"draw_unsaved", &GameState::homeDraw, INT_MIN, true, false}),
    [](const ::testing::TestParamInfo<SavableCase>& info) { return std::string(info.param.name); });

TEST(SaveRecord, TheRefusalNamesTheField)
{
    GameState s = distinctState();
    // 20000000 is above 2²⁴, so money is refused and the message must name it.
    s.money = 20000000;
    EXPECT_NE(whyNotSavable(s).find("金钱"), std::string::npos) << whyNotSavable(s);
}

TEST(SaveRecord, ShortBytesLeaveTheRecordAlone)
{
    const SaveBytes full = encodeSaveRecord(recordFromState(distinctState()));
    // Every length from 0 to 79 bytes is too short; the message must carry the length, and the
    // prefilled 7s show the record was left untouched.
    for (std::size_t size = 0; size < saveRecordSize; ++size) {
        SaveRecord record;
        record.values.fill(7.0f);
        const Failure failure =
            parseSaveBytes(std::span<const unsigned char>(full.data(), size), record);
        EXPECT_NE(failure, "") << size << " bytes";
        EXPECT_NE(failure.find(num(static_cast<int>(size))), std::string::npos) << failure;
        for (float v : record.values)
            ASSERT_EQ(v, 7.0f) << size << " bytes";
    }
}

TEST(SaveRecord, OnlyTheFirstEightyBytesCount)
{
    const GameState s = distinctState();
    const SaveBytes record = encodeSaveRecord(recordFromState(s));
    std::vector<unsigned char> bytes(record.begin(), record.end());
    // 0xFF in every byte would be a NaN if read as a float; parsing must ignore anything past byte
    // 80.
    bytes.resize(120, 0xFF);  // a NaN pattern after the record
    SaveRecord parsed;
    ASSERT_EQ(parseSaveBytes(bytes, parsed), "");
    GameState back;
    applySaveRecord(parsed, back);
    for (const Slot& slot : layout)
        EXPECT_EQ(back.*slot.field, s.*slot.field) << slot.name;
}

TEST(SaveRecord, ABadValueAnywhereRefusesTheWholeRecord)
{
    const SaveBytes good = encodeSaveRecord(recordFromState(distinctState()));
    for (const Slot& slot : layout) {
        std::vector<unsigned char> bytes(good.begin(), good.end());
        // 2.5 is not whole, so whichever field holds it the parse fails and leaves every prefilled
        // 7 in place; the values are checked before any is stored.
        putFloat(bytes, slot.offset, 2.5f);
        SaveRecord parsed;
        parsed.values.fill(7.0f);
        EXPECT_NE(parseSaveBytes(bytes, parsed), "") << slot.name;
        for (float v : parsed.values)
            ASSERT_EQ(v, 7.0f) << slot.name;
    }
}

TEST(SaveRecord, ApplyingTouchesOnlyTheTwentyFields)
{
    GameState s;
    // These fields lie outside the record and must keep their values through applySaveRecord.
    s.playerName = "小明";
    s.girlName = "灵儿";
    s.step = 1003;
    s.musicToggle = 1;
    s.calendarClicks = 4;
    s.portraitClicks = 9;
    s.confessionPhase = 1;
    GameState want = s;
    const GameState saved = distinctState();
    // The expected state takes the twenty record fields from the saved state and keeps everything
    // else from s.
    for (const Slot& slot : layout)
        want.*slot.field = saved.*slot.field;
    applySaveRecord(recordFromState(saved), s);
    expectSameState(want, s);
}

}  // namespace
}  // namespace kite::testing
