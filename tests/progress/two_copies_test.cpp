// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game playing in one data folder at once, each writing
// the endings album and the texts read as it goes: neither loses anything
// the other wrote, and neither file is ever torn.

#include "progress/endings_album.hpp"
#include "progress/read_texts.hpp"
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

constexpr int textsPerCopy = 150;

std::string textOf(int copy, int n)
{
    return "第" + std::to_string(copy) + "份的第" + std::to_string(n) + "句";
}

// Each text written on its own, the most writes two copies can make.
bool readTexts(int copy)
{
    ReadTexts texts{std::filesystem::path(readTextsFileName)};
    for (int n = 0; n < textsPerCopy; ++n) {
        texts.markRead(textOf(copy, n));
        texts.flush();
        if (!texts.writeFailure().empty())
            return false;
    }
    return true;
}

TEST(TwoCopiesAtOnce, TheTextsReadAreThoseEitherRead)
{
    WorkFolder folder;
    const pid_t first = startChild([] { return readTexts(1); });
    const pid_t second = startChild([] { return readTexts(2); });
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_TRUE(exitedWell(waitFor(first))) << "a write failed";
    EXPECT_TRUE(exitedWell(waitFor(second))) << "a write failed";

    const ReadTexts texts{std::filesystem::path(readTextsFileName)};
    EXPECT_EQ(texts.size(), 2u * textsPerCopy);
    for (int copy = 1; copy <= 2; ++copy)
        for (int n = 0; n < textsPerCopy; ++n)
            EXPECT_TRUE(texts.wasRead(textOf(copy, n))) << textOf(copy, n);
}

}  // namespace
}  // namespace kite::testing
