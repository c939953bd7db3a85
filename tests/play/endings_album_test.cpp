// SPDX-License-Identifier: GPL-3.0-or-later
// The endings album: filled by games that reach each confession outcome,
// kept with the day first reached, and kept on disk across games.

#include "play/endings_album.hpp"
#include "tests/play/shelf_fixture.hpp"
#include "tests/romance/confession_fixture.hpp"
#include "tests/support/file_faults.hpp"

namespace kite::testing {
namespace {

// The day handed to every first reach in these tests; laterDay stands for a second reach of the
// same thing, which must neither replace firstDay nor count as new.
constexpr AlbumDay firstDay{2026, 12, 13};
constexpr AlbumDay laterDay{2027, 1, 2};

// A confession played to its ending text, with the album looking at the
// main window after every press, as the game's host does.
class AlbumFromPlay : public ConfessionFixture {
protected:
    // Plays the confession and then presses Continue until step 959, the ending text.
    // observeEndings runs after the confession and after every press, so the album sees each state
    // in between, including the one where the outcome is decided but its ending is not yet shown.
    void confessAndObserve(int score, int favour, int girl)
    {
        confess(score, favour, girl);
        observeEndings(w(), album, firstDay);
        // The cap of 20 presses ends a run that never reaches 959; the ASSERT below then reports
        // it instead of the test looping forever.
        for (int press = 0; press < 20 && state().step != 959; ++press) {
            pressContinue();
            observeEndings(w(), album, firstDay);
        }
        // A fatal failure here returns only from this helper, so the calling test goes on to its
        // own checks.
        ASSERT_EQ(state().step, 959) << "the ending text is shown";
    }

    // Starts empty and is filled only through observeEndings in these tests.
    EndingsAlbum album;
};

// One row per confession outcome: the score played with no favour, the girl called, the outcome
// class that score yields and the ending text that outcome leads to.
struct ReachedOutcome {
    int score;  // with no favour: the confession total
    int girl;
    int outcome;
    int ending;
};

class EveryOutcome : public AlbumFromPlay, public ::testing::WithParamInterface<ReachedOutcome> {};

TEST_P(EveryOutcome, IsReachedWithItsEndingForTheGirlCalledAndNothingElse)
{
    const ReachedOutcome& c = GetParam();
    confessAndObserve(c.score, 0, c.girl);
    ASSERT_EQ(state().outcomeClass, c.outcome);
    // Every girl against every outcome and every ending index, so exactly one cell of each grid
    // may hold firstDay. A reach filed under the wrong girl or index shows up as a stray cell.
    for (int girl = 1; girl <= albumGirls; ++girl) {
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome) {
            const bool reached = girl == c.girl && outcome == c.outcome;
            EXPECT_EQ(album.outcomeReached(girl, outcome),
                      reached ? std::optional(firstDay) : std::nullopt)
                << "girl " << girl << ", outcome " << outcome;
        }
        for (int ending = 1; ending <= endingTexts; ++ending) {
            const bool reached = girl == c.girl && ending == c.ending;
            EXPECT_EQ(album.endingReached(girl, ending),
                      reached ? std::optional(firstDay) : std::nullopt)
                << "girl " << girl << ", ending " << ending;
        }
    }
}

// Scores fall from 2600 to 500 and meet outcomes 1 to 7 in turn, with girls 1 to 5 and then 1 and
// 2 again. Endings are shared: outcomes 1 and 2 give ending 1, 3 gives 2, 4 and 5 give 3, and 6
// and 7 give 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EveryOutcome,
    ::testing::Values(ReachedOutcome{2600, 1, 1, 1}, ReachedOutcome{2300, 2, 2, 1},
                      ReachedOutcome{2000, 3, 3, 2}, ReachedOutcome{1700, 4, 4, 3},
                      ReachedOutcome{1400, 5, 5, 3}, ReachedOutcome{1000, 1, 6, 4},
                      ReachedOutcome{500, 2, 7, 4}));

// No Continue is pressed, so the outcome is decided but its ending text has not appeared. The
// second observe, on laterDay, finds nothing new and leaves firstDay in place.
TEST_F(AlbumFromPlay, TheOutcomeCountsOnceDecidedBeforeItsEndingIsShown)
{
    confess(2000, 0, 4);
    EXPECT_TRUE(observeEndings(w(), album, firstDay));
    EXPECT_EQ(album.outcomeReached(4, 3), firstDay);
    EXPECT_EQ(album.endingReached(4, 2), std::nullopt);
    EXPECT_FALSE(observeEndings(w(), album, laterDay)) << "nothing new";
}

TEST_F(AlbumFromPlay, NothingDuringTheSchoolYears)
{
    // The school years end with a high score, but no confession is played, so the album stays
    // empty.
    graduate(2600, 0);
    EXPECT_FALSE(observeEndings(w(), album, firstDay));
    EXPECT_EQ(album.text(), "");
}

TEST(EndingsAlbumTest, KeepsTheFirstDayAndRefusesNumbersOutOfRange)
{
    EndingsAlbum album;
    // reachOutcome returns true only on the first reach; the repeat on laterDay returns false and
    // keeps firstDay.
    EXPECT_TRUE(album.reachOutcome(5, 7, firstDay));
    EXPECT_FALSE(album.reachOutcome(5, 7, laterDay));
    EXPECT_EQ(album.outcomeReached(5, 7), firstDay);
    // Girls run 1 to 5 and outcomes 1 to 7: each pair here is one step past an edge, and it is
    // refused and leaves nothing behind.
    for (auto [girl, index] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 8}}) {
        EXPECT_FALSE(album.reachOutcome(girl, index, firstDay)) << girl << " " << index;
        EXPECT_EQ(album.outcomeReached(girl, index), std::nullopt);
    }
    // Endings run 1 to 4 for a girl: 5 is refused and 4 is taken.
    EXPECT_FALSE(album.reachEnding(1, 5, firstDay));
    EXPECT_TRUE(album.reachEnding(1, 4, firstDay));
}

TEST(EndingsAlbumTest, TextRoundTripsAndADamagedLineLosesOnlyItself)
{
    EndingsAlbum album;
    album.reachOutcome(2, 5, firstDay);
    album.reachEnding(2, 3, laterDay);
    // One line per reach: a kind word, the girl, the index and a zero-padded year-month-day date,
    // each line ending in LF. Outcomes come before endings.
    EXPECT_EQ(album.text(), "outcome 2 5 2026-12-13\nending 2 3 2027-01-02\n");
    EXPECT_EQ(EndingsAlbum::fromText(album.text()).text(), album.text());

    // Each bad line fails a different way: a date missing, girl 9, month 13, a girl that is not a
    // number, a field too many, and a line of stray bytes. The last good line has no LF after it
    // and is still read.
    const EndingsAlbum damaged = EndingsAlbum::fromText("outcome 2 5 2026-12-13\n"
                                                        "outcome 1 1\n"
                                                        "outcome 9 1 2026-12-13\n"
                                                        "ending 1 2 2026-13-01\n"
                                                        "ending x 2 2026-12-13\n"
                                                        "ending 1 2 2026-12-13 extra\n"
                                                        "\x01\xff garbage\n"
                                                        "ending 2 3 2027-01-02");
    // Only the two good lines survive. The line with an extra field is dropped whole rather than
    // read by its first four fields.
    EXPECT_EQ(damaged.text(), album.text());
}

TEST(EndingsAlbumTest, TitlesForEveryOutcomeAndEnding)
{
    // Each outcome maps to an ending between 1 and endingTexts. Numbers outside the range give an
    // empty title or ending 0 rather than failing.
    for (int outcome = 1; outcome <= confessionOutcomes; ++outcome) {
        EXPECT_FALSE(outcomeTitle(outcome).empty());
        EXPECT_GE(endingOfOutcome(outcome), 1);
        EXPECT_LE(endingOfOutcome(outcome), endingTexts);
    }
    for (int ending = 1; ending <= endingTexts; ++ending)
        EXPECT_FALSE(endingTitle(ending).empty());
    EXPECT_EQ(outcomeTitle(0), "");
    EXPECT_EQ(endingOfOutcome(8), 0);
}

class AlbumFile : public ::testing::Test {
protected:
    WorkFolder folder;
    // A relative name, so it lands in the WorkFolder each test works in.
    const fs::path file = albumFileName;
};

TEST_F(AlbumFile, OutlivesTheGameAndItsSaves)
{
    EndingsAlbum none;
    // A missing file loads with no error, as an empty album.
    ASSERT_EQ(loadAlbum(file, none), "") << "no album yet is an empty one";
    EXPECT_EQ(none.text(), "");

    EndingsAlbum album;
    album.reachOutcome(1, 1, firstDay);
    album.reachEnding(1, 1, firstDay);
    ASSERT_EQ(saveAlbum(file, album), "");
    // The record and the autosave folder are removed before reading back, so the album stands on
    // its own file.
    fs::remove("kite3.rec");
    fs::remove_all("autosave");

    EndingsAlbum read;
    ASSERT_EQ(loadAlbum(file, read), "");
    EXPECT_EQ(read.text(), album.text());
    // The .tmp beside the album is gone after a good save.
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

// FailingSync and FullDisk stand in for the file calls only inside their braces, so the final
// loadAlbum uses the real ones. Both failing saves report in the player's words and leave the
// first save's single line and no .tmp.
TEST_F(AlbumFile, AWriteThatFailsKeepsTheOldAlbumWhole)
{
    EndingsAlbum album;
    album.reachOutcome(1, 1, firstDay);
    ASSERT_EQ(saveAlbum(file, album), "");
    album.reachOutcome(3, 3, laterDay);
    {
        FailingSync failing;
        ScopedFileCalls scope(failing);
        EXPECT_EQ(saveAlbum(file, album), "无法把 kite3-album.txt 写到磁盘上");
    }
    {
        FullDisk full(5);
        ScopedFileCalls scope(full);
        EXPECT_EQ(saveAlbum(file, album), "磁盘已满,kite3-album.txt 没有写入");
    }
    EndingsAlbum read;
    ASSERT_EQ(loadAlbum(file, read), "");
    EXPECT_EQ(read.text(), "outcome 1 1 2026-12-13\n");
    EXPECT_FALSE(fs::exists(fs::path(file) += ".tmp"));
}

}  // namespace
}  // namespace kite::testing
