// SPDX-License-Identifier: GPL-3.0-or-later
// The endings gallery both views draw: reached and locked cells with their
// days and counts, the pictures the game itself shows at each outcome and
// ending, and the same gallery as the page reads it in JSON.

#include "play/album_gallery.hpp"
#include "play/album_json.hpp"
#include "tests/romance/confession_fixture.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace kite::testing {
namespace {

constexpr AlbumDay firstDay{2026, 12, 1};
constexpr AlbumDay laterDay{2026, 12, 13};

// 灵儿's third outcome and its ending, 佩's sixth outcome and its ending.
EndingsAlbum smallAlbum()
{
    // Girls 1 and 4 each reach one outcome and one ending, giving four reached cells in all. The
    // two girls reach them on different days, so each cell's day can be told apart.
    EndingsAlbum album;
    album.reachOutcome(1, 3, firstDay);
    album.reachEnding(1, 2, firstDay);
    album.reachOutcome(4, 6, laterDay);
    album.reachEnding(4, 4, laterDay);
    return album;
}

// A girl's cells hold her outcomes first and then her endings, and both girl and index count from
// 1. For example, ending 2 of girl 4 is gallery.girls[3].cells[confessionOutcomes + 1]. at()
// throws on a bad index, which fails the test instead of reading past the end.
const AlbumCell& cellOf(const AlbumGallery& gallery, int girl, AlbumCellKind kind, int index)
{
    const AlbumGirl& g = gallery.girls.at(static_cast<std::size_t>(girl - 1));
    const std::size_t at = kind == AlbumCellKind::Outcome
                               ? static_cast<std::size_t>(index - 1)
                               : static_cast<std::size_t>(confessionOutcomes + index - 1);
    return g.cells.at(at);
}

// The expected reached flag, note and accessible name are all derived from day: an empty day means
// the cell is locked.
struct CellCase {
    int girl;
    AlbumCellKind kind;
    int index;
    const char* title;
    const char* backdrop;
    const char* picture;
    const char* day;  // empty while locked
};

class GalleryCells : public ::testing::TestWithParam<CellCase> {};

// A locked cell's note is the fixed locked text. A reached cell's note is the "first reached" text
// plus the zero-padded day. The name is the title and the note joined by a full-width comma.
TEST_P(GalleryCells, ShowTheTitleThePicturesAndTheDayFirstReached)
{
    const CellCase& c = GetParam();
    const AlbumGallery gallery = albumGallery(smallAlbum());
    const AlbumCell& cell = cellOf(gallery, c.girl, c.kind, c.index);
    const std::string day = c.day;
    EXPECT_EQ(cell.kind, c.kind);
    EXPECT_EQ(cell.index, c.index);
    EXPECT_EQ(cell.title, c.title);
    EXPECT_EQ(cell.backdrop, c.backdrop);
    EXPECT_EQ(cell.picture, c.picture);
    EXPECT_EQ(cell.reached, !day.empty());
    EXPECT_EQ(cell.day, day);
    const std::string note = day.empty() ? "未解锁" : "首次达成 " + day;
    EXPECT_EQ(cell.note, note);
    EXPECT_EQ(cell.name, std::string(c.title) + "," + note);
}

// The cases cover reached and locked cells of both girls in the small album, plus cells of two
// girls who reached nothing. Ending cells have no backdrop and share Form4/Picture1. An outcome
// cell's picture depends only on the girl, and its backdrop on the outcome.
INSTANTIATE_TEST_SUITE_P(
    SmallAlbum, GalleryCells,
    ::testing::Values(
        CellCase{1, AlbumCellKind::Outcome, 3, "愿意继续了解对方", "Form4/Image32", "Form4/Image23",
                 "2026-12-01"},
        CellCase{1, AlbumCellKind::Outcome, 1, "她也一直喜欢着他", "Form4/Image30", "Form4/Image23",
                 ""},
        CellCase{1, AlbumCellKind::Ending, 2, "两年后结婚", "", "Form4/Picture1", "2026-12-01"},
        CellCase{1, AlbumCellKind::Ending, 1, "一同考进名牌大学", "", "Form4/Picture1", ""},
        CellCase{4, AlbumCellKind::Outcome, 6, "她早有男友", "Form4/Image32", "Form4/Image21",
                 "2026-12-13"},
        CellCase{4, AlbumCellKind::Outcome, 7, "断然拒绝", "Form4/Image30", "Form4/Image21", ""},
        CellCase{4, AlbumCellKind::Ending, 4, "终身单身", "", "Form4/Picture1", "2026-12-13"},
        CellCase{2, AlbumCellKind::Outcome, 2, "她接受了他的心意", "Form4/Image31", "Form4/Image19",
                 ""},
        CellCase{5, AlbumCellKind::Ending, 3, "两年后分手", "", "Form4/Picture1", ""}));

// Each of the five girls has eleven cells, outcomes first. The index of the ending cells starts
// again at 1. Per-girl counts follow smallAlbum (2, 0, 0, 2, 0), and the total of 55 is five girls
// times eleven cells.
TEST(AlbumGalleryTest, EveryGirlWithHerPortraitHerElevenCellsAndTheCounts)
{
    const AlbumGallery gallery = albumGallery(smallAlbum());
    ASSERT_EQ(gallery.girls.size(), 5u);
    const char* names[] = {"灵儿", "丽", "月如", "佩", "小美"};
    const int reached[] = {2, 0, 0, 2, 0};
    for (std::size_t i = 0; i < gallery.girls.size(); ++i) {
        const AlbumGirl& girl = gallery.girls[i];
        EXPECT_EQ(girl.index, static_cast<int>(i) + 1);
        EXPECT_EQ(girl.name, names[i]);
        EXPECT_EQ(girl.portrait, albumPortrait(girl.index));
        ASSERT_EQ(girl.cells.size(), 11u) << girl.name;
        for (std::size_t k = 0; k < girl.cells.size(); ++k) {
            const bool outcome = k < confessionOutcomes;
            EXPECT_EQ(girl.cells[k].kind, outcome ? AlbumCellKind::Outcome : AlbumCellKind::Ending);
            EXPECT_EQ(girl.cells[k].index,
                      static_cast<int>(outcome ? k + 1 : k + 1 - confessionOutcomes));
        }
        EXPECT_EQ(girl.reached, reached[i]) << girl.name;
        EXPECT_EQ(girl.total, 11);
        EXPECT_EQ(girl.count, "已达成 " + std::to_string(reached[i]) + " / 11");
    }
    EXPECT_EQ(gallery.reached, 4);
    EXPECT_EQ(gallery.total, 55);
    EXPECT_EQ(gallery.count, "已达成 4 / 55");
}

// Both galleries have the same five girls with eleven cells each. That is what lets one loop
// compare every locked cell of the empty album with the matching reached cell of the full one.
TEST(AlbumGalleryTest, AnEmptyAlbumIsAllLockedAndAFullOneAllReached)
{
    const AlbumGallery empty = albumGallery(EndingsAlbum{});
    EXPECT_EQ(empty.count, "已达成 0 / 55");
    EndingsAlbum full;
    for (int girl = 1; girl <= albumGirls; ++girl) {
        for (int outcome = 1; outcome <= confessionOutcomes; ++outcome)
            full.reachOutcome(girl, outcome, firstDay);
        for (int ending = 1; ending <= endingTexts; ++ending)
            full.reachEnding(girl, ending, laterDay);
    }
    const AlbumGallery all = albumGallery(full);
    EXPECT_EQ(all.count, "已达成 55 / 55");
    for (std::size_t g = 0; g < all.girls.size(); ++g) {
        EXPECT_EQ(all.girls[g].count, "已达成 11 / 11");
        for (std::size_t k = 0; k < all.girls[g].cells.size(); ++k) {
            EXPECT_FALSE(empty.girls[g].cells[k].reached);
            EXPECT_EQ(empty.girls[g].cells[k].day, "");
            EXPECT_TRUE(all.girls[g].cells[k].reached);
        }
    }
}

// Zero, negative numbers and 9 give empty strings for all three lookups. So do the first numbers
// past those the gallery uses: a sixth girl, an eighth outcome and a fifth ending.
TEST(AlbumGalleryTest, PicturesOutOfRangeAreEmpty)
{
    for (int n : {0, -1, 9}) {
        EXPECT_EQ(albumPortrait(n), "") << n;
        EXPECT_EQ(outcomeBackdrop(n), "") << n;
        EXPECT_EQ(endingPicture(n), "") << n;
    }
    EXPECT_EQ(albumPortrait(6), "");
    EXPECT_EQ(outcomeBackdrop(8), "");
    EXPECT_EQ(endingPicture(5), "");
}

// Every field of the gallery and of each girl and cell appears under the same name. The cell kind
// is written as the string "outcome" or "ending".
TEST(AlbumGalleryTest, TheJsonHoldsTheSameGallery)
{
    const AlbumGallery gallery = albumGallery(smallAlbum());
    const auto json = nlohmann::json::parse(albumGalleryJson(gallery));
    EXPECT_EQ(json.at("count"), "已达成 4 / 55");
    EXPECT_EQ(json.at("reached"), 4);
    EXPECT_EQ(json.at("total"), 55);
    ASSERT_EQ(json.at("girls").size(), gallery.girls.size());
    for (std::size_t g = 0; g < gallery.girls.size(); ++g) {
        const AlbumGirl& girl = gallery.girls[g];
        const auto& j = json.at("girls").at(g);
        EXPECT_EQ(j.at("index"), girl.index);
        EXPECT_EQ(j.at("name"), girl.name);
        EXPECT_EQ(j.at("portrait"), girl.portrait);
        EXPECT_EQ(j.at("count"), girl.count);
        EXPECT_EQ(j.at("reached"), girl.reached);
        EXPECT_EQ(j.at("total"), girl.total);
        ASSERT_EQ(j.at("cells").size(), girl.cells.size());
        for (std::size_t k = 0; k < girl.cells.size(); ++k) {
            const AlbumCell& c = girl.cells[k];
            const auto& cell = j.at("cells").at(k);
            EXPECT_EQ(cell.at("kind"), c.kind == AlbumCellKind::Outcome ? "outcome" : "ending");
            EXPECT_EQ(cell.at("index"), c.index);
            EXPECT_EQ(cell.at("title"), c.title);
            EXPECT_EQ(cell.at("backdrop"), c.backdrop);
            EXPECT_EQ(cell.at("picture"), c.picture);
            EXPECT_EQ(cell.at("reached"), c.reached);
            EXPECT_EQ(cell.at("day"), c.day);
            EXPECT_EQ(cell.at("note"), c.note);
            EXPECT_EQ(cell.at("name"), c.name);
        }
    }
}

// In English the counts read "N of M reached", and a cell's name joins title and note with ", ".
// Cells 0 and 2 are outcomes 1 (locked) and 3 (reached). The other two cases are endings 2
// (reached) and 4 (locked).
TEST(AlbumGalleryTest, TheJsonSaysTheGalleryInEnglish)
{
    const AlbumGallery gallery = albumGallery(smallAlbum());
    const auto json = nlohmann::json::parse(albumGalleryJson(gallery, Language::English));
    EXPECT_EQ(json.at("count"), "4 of 55 reached");
    const auto& linger = json.at("girls").at(0);
    EXPECT_EQ(linger.at("name"), "Ling'er");
    EXPECT_EQ(linger.at("count"), "2 of 11 reached");
    struct Case {
        std::size_t cell;
        const char* title;
        const char* note;
    };
    const Case cases[] = {
        {0, "She loved him all along", "Locked"},
        {2, "Willing to get to know him", "First reached 2026-12-01"},
        {confessionOutcomes + 1, "Married two years later", "First reached 2026-12-01"},
        {confessionOutcomes + 3, "Single for life", "Locked"},
    };
    for (const Case& c : cases) {
        const auto& cell = linger.at("cells").at(c.cell);
        EXPECT_EQ(cell.at("title"), c.title) << c.cell;
        EXPECT_EQ(cell.at("note"), c.note) << c.cell;
        EXPECT_EQ(cell.at("name"), std::string(c.title) + ", " + c.note) << c.cell;
    }
    // The Chinese said from the same phrases is what the gallery holds.
    for (const AlbumGirl& girl : gallery.girls)
        for (const AlbumCell& c : girl.cells) {
            // Each cell keeps its phrases as well as its text. Saying them in Chinese must give
            // back exactly the stored strings; "?" is only the fallback handed to sayIn.
            EXPECT_EQ(sayIn(Language::Chinese, c.titleWords, "?"), c.title);
            EXPECT_EQ(sayIn(Language::Chinese, c.noteWords, "?"), c.note);
            EXPECT_EQ(sayIn(Language::Chinese, c.nameWords, "?"), c.name);
        }
}

// The gallery's pictures are those the game shows: each outcome's scene
// with the girl's portrait on a date backdrop, each ending text over the
// room alone.
struct PlayedOutcome {
    // The confession score to play, with the girl, and the outcome and ending that score is
    // expected to lead to.
    int score;
    int girl;
    int outcome;
    int ending;
};

class GalleryPicturesInPlay : public ConfessionFixture,
                              public ::testing::WithParamInterface<PlayedOutcome> {
protected:
    // The gallery names a picture by its window and picture name, as "Form4/<picture>".
    static std::string inForm4(const Control& c) { return "Form4/" + c.picture; }
};

TEST_P(GalleryPicturesInPlay, AreThoseOfTheSceneAndOfTheEnding)
{
    const PlayedOutcome& c = GetParam();
    EndingsAlbum album;
    album.reachOutcome(c.girl, c.outcome, firstDay);
    album.reachEnding(c.girl, c.ending, firstDay);
    const AlbumGallery gallery = albumGallery(album);
    const AlbumCell& outcome = cellOf(gallery, c.girl, AlbumCellKind::Outcome, c.outcome);
    const AlbumCell& ending = cellOf(gallery, c.girl, AlbumCellKind::Ending, c.ending);
    // girlSeen gives a member pointer to the girl's portrait control, and the album portrait must
    // be that control's picture.
    EXPECT_EQ(gallery.girls.at(static_cast<std::size_t>(c.girl - 1)).portrait,
              inForm4(w().*girlSeen(c.girl).portrait));

    // The backdrop the album shows for this outcome is one the scene draws.
    const auto backdrops = w().dateBackdrops();
    // Finds which of the scene's date backdrops the gallery chose for this outcome. Its position,
    // counted from 1, is passed to confess so the scene draws that same backdrop. The ASSERT keeps
    // the iterator difference valid.
    const auto drawn = std::find_if(backdrops.begin(), backdrops.end(), [&](const Control* b) {
        return inForm4(*b) == outcome.backdrop;
    });
    ASSERT_NE(drawn, backdrops.end()) << outcome.backdrop;
    confess(c.score, 0, c.girl, static_cast<int>(drawn - backdrops.begin()) + 1);
    ASSERT_EQ(state().outcomeClass, c.outcome);
    const std::vector<std::string> shown = scenePictures();
    // The outcome scene shows exactly two pictures, the girl first and the backdrop second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ("Form4/" + shown[0], outcome.picture);
    EXPECT_EQ("Form4/" + shown[1], outcome.backdrop);

    // Presses Continue until step 959, where the ending text is shown. The cap of 20 presses stops
    // a story that never gets there from looping forever.
    for (int press = 0; press < 20 && state().step != 959; ++press)
        pressContinue();
    ASSERT_EQ(state().step, 959) << "the ending text is shown";
    // Once the ending text is up, no scene pictures are left and only Picture1 is visible,
    // matching the gallery's ending picture.
    EXPECT_EQ(scenePictures(), std::vector<std::string>{});
    EXPECT_TRUE(w().Picture1.visible);
    EXPECT_EQ(ending.picture, inForm4(w().Picture1));
}

INSTANTIATE_TEST_SUITE_P(
    EveryOutcome, GalleryPicturesInPlay,
    ::testing::Values(PlayedOutcome{2600, 1, 1, 1}, PlayedOutcome{2300, 2, 2, 1},
                      PlayedOutcome{2000, 3, 3, 2}, PlayedOutcome{1700, 4, 4, 3},
                      PlayedOutcome{1400, 5, 5, 3}, PlayedOutcome{1000, 1, 6, 4},
                      PlayedOutcome{500, 2, 7, 4}));

}  // namespace
}  // namespace kite::testing
