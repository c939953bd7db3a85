// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game playing in one data folder at once, each writing
// the endings album as it goes: neither loses anything the other wrote, and
// the file is never torn.

#include "progress/endings_album.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/room_fixture.hpp"

#include <string>

namespace kite::testing {
namespace {

// Copy `copy` reaches its girls' outcomes and endings one at a time and
// writes the album after each, as the game does.
bool reachGirls(int firstGirl, int lastGirl)
{
    EndingsAlbum album;
    if (!loadAlbum(albumFileName, album).empty())
        return false;
    for (int girl = firstGirl; girl <= lastGirl; ++girl) {
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome) {
            album.reachOutcome(girl, outcome, AlbumDay{2026, 12, outcome});
            if (!saveAlbum(albumFileName, album).empty())
                return false;
        }
        for (int ending = 1; ending <= endingTexts; ++ending) {
            album.reachEnding(girl, ending, AlbumDay{2027, 1, ending});
            if (!saveAlbum(albumFileName, album).empty())
                return false;
        }
    }
    return true;
}

TEST(TwoCopiesAtOnce, TheAlbumKeepsWhatEitherReached)
{
    WorkFolder folder;
    const pid_t first = startChild([] { return reachGirls(1, 2); });
    const pid_t second = startChild([] { return reachGirls(3, albumGirls); });
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(exitedWell(waitFor(first))) << "a write failed";
    EXPECT_TRUE(exitedWell(waitFor(second))) << "a write failed";

    EndingsAlbum album;
    ASSERT_EQ(loadAlbum(albumFileName, album), "");
    for (int girl = 1; girl <= albumGirls; ++girl) {
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome)
            EXPECT_EQ(album.outcomeReached(girl, outcome), (AlbumDay{2026, 12, outcome}))
                << "girl " << girl << ", outcome " << outcome;
        for (int ending = 1; ending <= endingTexts; ++ending)
            EXPECT_EQ(album.endingReached(girl, ending), (AlbumDay{2027, 1, ending}))
                << "girl " << girl << ", ending " << ending;
    }
}

}  // namespace
}  // namespace kite::testing
