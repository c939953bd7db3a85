// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever "kite3.rec" holds, loading either takes a whole good record or
// changes nothing. A bounded, seeded run over random files.

#include "core/save_load.hpp"
#include "tests/support/room_fixture.hpp"

#include <cmath>

namespace kite::testing {
namespace {

// The rule for a good value, stated here on its own.
bool goodValue(float v)
{
    return std::isfinite(v) && std::floor(v) == v && std::fabs(v) <= 16777216.0f;
}

// Half of the files start from a good record and are then spoiled a little,
// so that both outcomes come up often.
std::vector<unsigned char> randomFile(std::mt19937& gen)
{
    std::uniform_int_distribution<int> size(0, 200);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size(gen)));
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(byte(gen));
    if (gen() % 2 == 0 && bytes.size() >= 80) {
        std::uniform_int_distribution<int> value(-20000000, 20000000);
        for (std::size_t offset = 0; offset < 80; offset += 4)
            putFloat(bytes, offset,
                     static_cast<float>(gen() % 16 ? value(gen) % 2000 : value(gen)));
        const int flips = static_cast<int>(gen() % 3);
        for (int i = 0; i < flips; ++i)
            bytes[gen() % 80] ^= static_cast<unsigned char>(1u << (gen() % 8));
    }
    return bytes;
}

class LoadRandomBytes : public RoomFixture {};

TEST_F(LoadRandomBytes, EitherTheWholeRecordOrNothing)
{
    const fs::path rec = "kite3.rec";
    const std::pair<int GameState::*, std::size_t> fields[] = {
        {&GameState::stamina, 0},      {&GameState::intellect, 4},     {&GameState::charm, 8},
        {&GameState::sociability, 12}, {&GameState::cultivation, 16},  {&GameState::looks, 20},
        {&GameState::martial, 24},     {&GameState::temperament, 28},  {&GameState::medicine, 32},
        {&GameState::maturity, 36},    {&GameState::favour, 40},       {&GameState::money, 44},
        {&GameState::year, 48},        {&GameState::month, 52},        {&GameState::day, 56},
        {&GameState::girlsMet, 60},    {&GameState::schoolVisits, 64}, {&GameState::jobVisits, 68},
        {&GameState::shopVisits, 72},  {&GameState::streetWins, 76}};

    std::mt19937 gen(20240611);
    int taken = 0;
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        const std::vector<unsigned char> bytes = randomFile(gen);
        writeBytes(rec, bytes);
        click(w().Image3);
        const GameState before = state();
        click(w().Command16);

        bool good = bytes.size() >= 80;
        for (std::size_t offset = 0; good && offset < 80; offset += 4)
            good = goodValue(floatAt(bytes, offset));
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(bytes.size()) +
                     " bytes");
        if (good) {
            ++taken;
            GameState want = before;
            for (const auto& [field, offset] : fields)
                want.*field = static_cast<int>(floatAt(bytes, offset));
            expectSameState(want, state());
            EXPECT_EQ(w().Text1.text.rfind("读取上一次的游戏进度", 0), 0u);
        } else {
            ++refused;
            expectSameState(before, state());
            EXPECT_EQ(w().Text1.text.rfind("读取进度失败:", 0), 0u);
        }
        if (HasFailure())
            break;
    }
    // The generator must have reached both outcomes for the run to mean anything.
    EXPECT_GT(taken, 40);
    EXPECT_GT(refused, 40);
}

}  // namespace
}  // namespace kite::testing
