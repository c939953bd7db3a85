// SPDX-License-Identifier: GPL-3.0-or-later
// The save manager's view of a record's figures: the books in the hero's
// room say them, and the record must say them the same way.

#include "catalogue/catalogue.hpp"
#include "play/ability_sheet.hpp"
#include "tests/support/room_fixture.hpp"

namespace kite::testing {
namespace {

struct Figures {
    int maturity, stamina, martial, intellect, charm, looks, temperament, cultivation, sociability;
};

class AbilitySheet : public RoomFixture, public ::testing::WithParamInterface<Figures> {};

TEST_P(AbilitySheet, OfARecordReadsAsTheBooksReadTheSameFigures)
{
    const Figures& f = GetParam();
    GameState& s = state();
    s.maturity = f.maturity;
    s.stamina = f.stamina;
    s.martial = f.martial;
    s.intellect = f.intellect;
    s.charm = f.charm;
    s.looks = f.looks;
    s.temperament = f.temperament;
    s.cultivation = f.cultivation;
    s.sociability = f.sociability;
    const SaveRecord record = recordFromState(s);
    click(w().Image2);
    const std::string& books = w().Text1.text;
    const std::size_t firstLineEnd = books.find("\r\n");
    ASSERT_NE(firstLineEnd, std::string::npos);
    EXPECT_EQ(books.substr(0, firstLineEnd), "查看小明现在各方面的能力:");
    EXPECT_EQ(abilitySheetOf(record), books.substr(firstLineEnd + 2));
    // Its phrase says the same in Chinese, and in English as the books say it.
    EXPECT_EQ(sayIn(Language::Chinese, abilitySheetWordsOf(record), "?"), abilitySheetOf(record));
    const std::string englishBooks = sayIn(Language::English, w().Text1.words.text, books);
    EXPECT_EQ(sayIn(Language::English, abilitySheetWordsOf(record), "?"),
              englishBooks.substr(englishBooks.find("\r\n") + 2));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AbilitySheet,
    ::testing::Values(Figures{0, 100, 20, 55, 27, 60, 10, 12, 9},
                      // Bad study weeks leave figures below zero, shown as they are.
                      Figures{-3, 0, -12, 5, -1, 100, -40, 0, -7},
                      Figures{100, 16777216, 1234567, 2, 3, 4, 5, 6, 7}));

TEST(AbilitySheetTest, NamesEveryFigureInTheBooksOrder)
{
    SaveRecord record;
    for (std::size_t i = 0; i < saveFieldCount; ++i)
        record.values[i] = static_cast<float>(i + 1);
    // Record order: 体力 智力 魅力 交际 修养 容姿 武力 气质 药品 成熟度 ...
    EXPECT_EQ(abilitySheetOf(record), "现在你的成熟度:10\r\n"
                                      "体力:1  武力:7  智力:2  魅力:3\r\n"
                                      "容姿:6  气质:8  修养:5  交际:4");
}

}  // namespace
}  // namespace kite::testing
