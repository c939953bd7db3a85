// SPDX-License-Identifier: GPL-3.0-or-later
// When the game keeps an autosave: back in the room on a day not yet
// autosaved, and once before the confession; never during a scene, never
// into the notebook's record.

#include "play/autosaves.hpp"
#include "tests/play/shelf_fixture.hpp"
#include "tests/romance/confession_fixture.hpp"

namespace kite::testing {
namespace {

// The game dates of the autosaves, newest first.
std::vector<std::string> autosaveDates(const SaveShelf& shelf)
{
    std::vector<std::string> dates;
    for (const ShelfEntry& e : entriesOf(shelf, ShelfKind::Autosave))
        dates.push_back(e.record ? gameDateOf(*e.record) : e.problem);
    return dates;
}

// A new game after the tutorial, with an autosave watch looking at the
// main window after every click, as the game's host does.
class AutosaveWatchTest : public SchoolFixture {
protected:
    void act(Control& control)
    {
        click(control);
        EXPECT_EQ(watch.observe(w()), "");
    }
    void rest(int days)
    {
        rnd({drawing(5, 10, 5), drawing(days, 5, 1)});
        act(w().Image6);
    }

    WorkFolder folder;
    SaveShelf shelf{"."};
    AutosaveWatch watch{shelf};
};

TEST_F(AutosaveWatchTest, OnceADayInTheRoomAndNeverIntoTheNotebookRecord)
{
    ASSERT_TRUE(freeInHisRoom(w()));
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(autosaveDates(shelf), std::vector<std::string>{"1999 年 9 月 1 日"});

    // Looking around the room on the same day keeps no second one.
    act(w().Image1);
    act(w().Image5);
    EXPECT_EQ(autosaveDates(shelf).size(), 1u);

    rest(3);
    EXPECT_EQ(autosaveDates(shelf),
              (std::vector<std::string>{"1999 年 9 月 4 日", "1999 年 9 月 1 日"}));
    const std::vector<ShelfEntry> kept = entriesOf(shelf, ShelfKind::Autosave);
    ASSERT_TRUE(kept.front().record);
    EXPECT_EQ(kept.front().record->values, recordFromState(state()).values);
    EXPECT_FALSE(kept.front().beforeConfession);

    // Back on a day already autosaved, after stepping back, say.
    state().day = 1;
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(autosaveDates(shelf).size(), 2u);
    EXPECT_FALSE(fs::exists("kite3.rec"));
}

TEST_F(AutosaveWatchTest, ALoadedGameIsAutosavedAfreshExceptTheDayItWasLoadedOn)
{
    EXPECT_EQ(watch.observe(w()), "");
    rest(3);
    rest(3);
    ASSERT_EQ(autosaveDates(shelf).size(), 3u);  // 9/1, 9/4 and 9/7

    // The notebook brings back the 4th: that day is in the record already.
    state().day = 4;
    watch.loaded(w());
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(autosaveDates(shelf).size(), 3u);

    // The 7th again, on the new way through: kept anew.
    rest(3);
    EXPECT_EQ(autosaveDates(shelf),
              (std::vector<std::string>{"1999 年 9 月 7 日", "1999 年 9 月 7 日",
                                        "1999 年 9 月 4 日", "1999 年 9 月 1 日"}));
}

TEST_F(AutosaveWatchTest, NotWhileAwayOrInAScene)
{
    EXPECT_EQ(watch.observe(w()), "");
    state().day = 2;  // what the next day would be
    goToSchool(1);
    EXPECT_FALSE(freeInHisRoom(w()));
    EXPECT_EQ(watch.observe(w()), "");
    // A scene: Continue is the player's to press.
    MainWindow::enable(w().Command17);
    EXPECT_FALSE(freeInHisRoom(w()));
    EXPECT_EQ(autosaveDates(shelf).size(), 1u);
}

TEST_F(AutosaveWatchTest, NotOfAStateTheRecordCannotHold)
{
    state().money = 16777217;
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_TRUE(autosaveDates(shelf).empty());
}

class AutosaveBeforeConfession : public ConfessionFixture {
protected:
    WorkFolder folder;
    SaveShelf shelf{"."};
    AutosaveWatch watch{shelf};
};

TEST_F(AutosaveBeforeConfession, KeptOnceWhenTheCallIsDueAndNotAfterwards)
{
    graduate(2000, 10);
    ASSERT_TRUE(aboutToConfess(w()));
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(autosaveDates(shelf), std::vector<std::string>{"2002 年 7 月 2 日"});
    const ShelfEntry kept = entriesOf(shelf, ShelfKind::Autosave).front();
    ASSERT_TRUE(kept.record);
    EXPECT_EQ(kept.record->values, recordFromState(state()).values);
    EXPECT_TRUE(kept.beforeConfession);

    phone(3);
    playFinalCall();
    EXPECT_FALSE(aboutToConfess(w()));
    EXPECT_EQ(watch.observe(w()), "");
    EXPECT_EQ(autosaveDates(shelf).size(), 1u);
    EXPECT_FALSE(fs::exists("kite3.rec"));
}

}  // namespace
}  // namespace kite::testing
