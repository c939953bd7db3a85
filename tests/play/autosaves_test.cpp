// SPDX-License-Identifier: GPL-3.0-or-later
// When the game keeps an autosave: back in the room on a day not yet
// autosaved, and once before the confession; never during a scene, never
// into the notebook's record.

#include "core/story_moments.hpp"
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

// A new game after the tutorial, with an autosave watch told every moment
// of the game from its start, as the game's host tells it.
class AutosaveWatchTest : public SchoolFixture {
protected:
    AutosaveWatchTest()
    {
        for (const Told& t : told)
            hear(t.moment);
    }
    void hear(const Moment& moment) { EXPECT_EQ(watch.observe(moment, state()), ""); }
    void rest(int days)
    {
        rnd({drawing(5, 10, 5), drawing(days, 5, 1)});
        click(w().Image6);
    }
    static Moment on(MomentKind kind, int year, int month, int day)
    {
        Moment moment;
        moment.kind = kind;
        moment.date = {year, month, day};
        return moment;
    }

    WorkFolder folder;
    SaveShelf shelf{"."};
    AutosaveWatch watch{shelf};
    Signal<const Moment&>::Connection listening =
        app.moments.connect([this](const Moment& m) { hear(m); });
};

TEST_F(AutosaveWatchTest, OnceADayInTheRoomAndNeverIntoTheNotebookRecord)
{
    ASSERT_TRUE(freeInHisRoom(w()));
    EXPECT_EQ(autosaveDates(shelf), std::vector<std::string>{"1999 年 9 月 1 日"});

    // Looking around the room on the same day keeps no second one.
    click(w().Image1);
    click(w().Image5);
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
    hear(on(MomentKind::Free, 1999, 9, 1));
    EXPECT_EQ(autosaveDates(shelf).size(), 2u);
    EXPECT_FALSE(fs::exists("kite3.rec"));
}

TEST_F(AutosaveWatchTest, ALoadedGameIsAutosavedAfreshExceptTheDayItWasLoadedOn)
{
    click(w().Image3);
    click(w().Command15);  // the notebook keeps the 1st
    rest(3);
    rest(3);
    ASSERT_EQ(autosaveDates(shelf).size(), 3u);  // 9/1, 9/4 and 9/7

    // The notebook brings back the 1st: that day is in the record already.
    click(w().Image3);
    click(w().Command16);
    ASSERT_EQ(state().day, 1);
    EXPECT_EQ(autosaveDates(shelf).size(), 3u);

    // The 4th again, on the new way through: kept anew.
    rest(3);
    EXPECT_EQ(autosaveDates(shelf),
              (std::vector<std::string>{"1999 年 9 月 4 日", "1999 年 9 月 7 日",
                                        "1999 年 9 月 4 日", "1999 年 9 月 1 日"}));
}

TEST_F(AutosaveWatchTest, NotWhileAwayOrInAScene)
{
    state().day = 2;  // what the next day would be
    goToSchool(1);
    EXPECT_FALSE(freeInHisRoom(w()));
    // A scene: Continue is the player's to press.
    MainWindow::enable(w().Command17);
    EXPECT_FALSE(freeInHisRoom(w()));
    // Other moments keep nothing either.
    for (MomentKind kind : {MomentKind::Text, MomentKind::Question, MomentKind::Saved,
                            MomentKind::WindowOpened, MomentKind::MessageBox})
        hear(on(kind, 1999, 9, 3));
    EXPECT_EQ(autosaveDates(shelf).size(), 1u);
}

TEST_F(AutosaveWatchTest, NotOfAStateTheRecordCannotHold)
{
    state().money = 16777217;
    rest(3);
    EXPECT_EQ(autosaveDates(shelf), std::vector<std::string>{"1999 年 9 月 1 日"});
}

class AutosaveBeforeConfession : public ConfessionFixture {
protected:
    WorkFolder folder;
    SaveShelf shelf{"."};
    AutosaveWatch watch{shelf};
    Signal<const Moment&>::Connection listening =
        app.moments.connect([this](const Moment& m) { EXPECT_EQ(watch.observe(m, state()), ""); });
};

TEST_F(AutosaveBeforeConfession, KeptOnceWhenTheCallIsDueAndNotAfterwards)
{
    graduate(2000, 10);
    ASSERT_TRUE(confessionCallDue(w()));
    EXPECT_EQ(autosaveDates(shelf), std::vector<std::string>{"2002 年 7 月 2 日"});
    const ShelfEntry kept = entriesOf(shelf, ShelfKind::Autosave).front();
    ASSERT_TRUE(kept.record);
    EXPECT_EQ(kept.record->values, recordFromState(state()).values);
    EXPECT_TRUE(kept.beforeConfession);

    phone(3);
    playFinalCall();
    EXPECT_FALSE(confessionCallDue(w()));
    EXPECT_EQ(autosaveDates(shelf).size(), 1u);
    EXPECT_FALSE(fs::exists("kite3.rec"));
}

}  // namespace
}  // namespace kite::testing
