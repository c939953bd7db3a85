// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/spatial_focus.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kite {
namespace {

struct MoveCase {
    std::string from;
    PadDirection direction;
    std::string to;  // "" when nothing lies that way
};

// The page's own test has the same screen and the same moves.
TEST(SpatialFocus, ADpadPressGoesToTheNearestControlThatWay)
{
    // Two rows of two buttons, and a wide panel below them.
    const std::map<std::string, FocusBox> screen = {
        {"upperLeft", {0, 0, 100, 40}},
        {"upperRight", {200, 0, 100, 40}},
        {"lowerLeft", {0, 100, 100, 40}},
        {"lowerRight", {200, 100, 100, 40}},
        {"panel", {0, 300, 300, 80}},
        // Far below to the right: reached going right only from the lower row,
        // which has nothing level with it that way.
        {"farBelowRight", {400, 600, 50, 40}},
    };
    const MoveCase cases[] = {
        {"upperLeft", PadDirection::Right, "upperRight"},
        {"upperLeft", PadDirection::Down, "lowerLeft"},
        {"upperRight", PadDirection::Down, "lowerRight"},
        {"lowerRight", PadDirection::Left, "lowerLeft"},
        {"lowerRight", PadDirection::Up, "upperRight"},
        {"lowerRight", PadDirection::Right, "farBelowRight"},
        {"lowerLeft", PadDirection::Down, "panel"},
        {"panel", PadDirection::Up, "lowerLeft"},
        {"upperLeft", PadDirection::Up, ""},
        {"upperLeft", PadDirection::Left, ""},
    };
    for (const MoveCase& c : cases) {
        std::vector<std::string> names;
        std::vector<FocusBox> boxes;
        for (const auto& [name, box] : screen) {
            if (name != c.from) {
                names.push_back(name);
                boxes.push_back(box);
            }
        }
        const int at = nearestToward(screen.at(c.from), boxes, c.direction);
        EXPECT_EQ(at < 0 ? std::string() : names[static_cast<std::size_t>(at)], c.to)
            << "from " << c.from << " going " << padDirectionName(c.direction);
    }
}

// The message panel's answers side by side with 继续 just below them, wider
// and so nearer by its centre: a player going right from 是 means 否.
TEST(SpatialFocus, AControlLevelWithTheFocusComesBeforeANearerOneAside)
{
    const FocusBox yes{336, 296, 33, 25};
    const FocusBox no{376, 296, 33, 25};
    const FocusBox next{336, 328, 73, 25};
    const std::vector<FocusBox> fromYes{no, next};
    EXPECT_EQ(nearestToward(yes, fromYes, PadDirection::Right), 0);
    EXPECT_EQ(nearestToward(yes, fromYes, PadDirection::Down), 1);
    const std::vector<FocusBox> fromNext{yes, no};
    EXPECT_EQ(nearestToward(next, fromNext, PadDirection::Up), 0);
    EXPECT_EQ(nearestToward(next, fromNext, PadDirection::Down), -1);
}

TEST(SpatialFocus, NothingLiesAnyWayFromAnEmptyScreen)
{
    EXPECT_EQ(nearestToward({0, 0, 10, 10}, {}, PadDirection::Down), -1);
}

}  // namespace
}  // namespace kite
