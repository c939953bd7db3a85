// SPDX-License-Identifier: GPL-3.0-or-later
// The step numbers of every scene. The game state holds the step, and saved
// states and the driver's dumps show it, so a scene's lines must keep the
// numbers they have always had.

#include "game/scene_tables.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kite::testing {
namespace {

// A scene: its steps run from `first` to `last`; at the steps in `branches`
// the line depends on a condition.
struct StepRange {
    // Used in failure messages and compared with the scene name registered for each step.
    std::string name;
    int first;
    // Inclusive: every number from first to last must be registered under this scene.
    int last;
    // Only steps whose line has a condition belong here; every other step of the scene must have
    // none.
    std::set<int> branches;
};

// The ranges ascend and do not overlap, so each step number has exactly one owner here.
const std::vector<StepRange> everyScene = {
    {"NewGame", 1, 2, {}},
    {"Tutorial", 100, 120, {}},
    {"ShopAnswer", 200, 200, {}},
    {"ShopFarewell", 250, 250, {}},
    {"RunAwayAnswer", 300, 300, {}},
    {"SettingOut", 350, 350, {350}},
    {"Thugs", 400, 406, {}},
    {"FightExchange", 410, 411, {}},
    {"Spoils", 500, 501, {}},
    {"HomeAfterDefeat", 510, 512, {}},
    {"WorkWeek", 550, 557, {}},
    {"Call", 600, 610, {600, 607}},
    {"Date", 700, 700, {}},
    {"DateTalk", 701, 713, {712}},
    {"Announcement", 800, 803, {}},
    {"FinalCall", 850, 856, {}},
    {"SheLovesHimToo", 880, 888, {}},
    {"SheReturnsHisFeelings", 890, 898, {}},
    {"LetUsGetToKnowEachOther", 900, 909, {}},
    {"TooSudden", 910, 918, {}},
    {"LetUsStayFriends", 920, 929, {}},
    {"SheHasABoyfriend", 930, 939, {}},
    {"OutrightRefusal", 940, 949, {}},
    {"HappyEnding", 950, 950, {}},
    {"MarriageEnding", 951, 951, {}},
    {"BreakUpEnding", 953, 953, {}},
    {"LifeAloneEnding", 955, 955, {}},
    {"EndingAnimation", 960, 960, {}},
    {"DoorbellVisit", 1000, 1014, {}},
    {"IncomingCall", 1100, 1110, {}},
    {"MorningEncounter", 1200, 1206, {1204}},
    {"AfterSchoolEncounter", 1210, 1217, {1215}},
    {"MeetingChunli", 1300, 1314, {}},
    {"MeetingChenPei", 1350, 1366, {}},
    {"MeetingXiaomei", 1400, 1412, {}},
    {"MeetingYueru", 1450, 1466, {}},
};

// One step as the tables hold it: the scene it belongs to, and whether it
// branches.
struct StepOwner {
    std::string scene;
    bool branches = false;
    // Equal only when both the scene and the branching flag match.
    bool operator==(const StepOwner&) const = default;
};

// Lets gtest print a StepOwner in failure messages.
std::ostream& operator<<(std::ostream& out, const StepOwner& owner)
{
    return out << owner.scene << (owner.branches ? " (branches)" : "");
}

// Expands each range into one entry per step: Thugs yields 400 to 406, none branching, while
// SettingOut's single step 350 branches.
std::map<int, StepOwner> expectedSteps()
{
    std::map<int, StepOwner> steps;
    for (const StepRange& scene : everyScene)
        for (int step = scene.first; step <= scene.last; ++step)
            steps[step] = {scene.name, scene.branches.contains(step)};
    return steps;
}

// A step branches here exactly when its line has a when condition.
std::map<int, StepOwner> registeredSteps()
{
    std::map<int, StepOwner> steps;
    for (const SceneStep& step : mainWindowHandlers().scenes.steps())
        steps[step.step] = {std::string(step.scene), step.line.when != nullptr};
    return steps;
}

// The first pass finds steps that are gone or have changed owner or branching; the second finds
// steps the table has added.
TEST(SceneStepsTest, EverySceneKeepsItsStepNumbers)
{
    const std::map<int, StepOwner> expected = expectedSteps();
    const std::map<int, StepOwner> registered = registeredSteps();
    for (const auto& [step, owner] : expected) {
        const auto found = registered.find(step);
        if (found == registered.end())
            ADD_FAILURE() << "step " << step << " of " << owner << " is gone";
        else
            EXPECT_EQ(found->second, owner) << "step " << step;
    }
    for (const auto& [step, owner] : registered)
        EXPECT_TRUE(expected.contains(step)) << "step " << step << " of " << owner << " is new";
}

// Strictly increasing numbers catch both duplicates and disorder: 405 followed by 405 fails.
TEST(SceneStepsTest, EachStepIsRegisteredOnceInOrder)
{
    const std::vector<SceneStep>& steps = mainWindowHandlers().scenes.steps();
    for (std::size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1].step, steps[i].step)
            << steps[i - 1].scene << " and " << steps[i].scene << " at step " << steps[i].step;
    }
    // Every step needs an action, and a conditional step also needs an otherwise.
    for (const SceneStep& step : steps) {
        EXPECT_NE(step.line.action, nullptr) << "step " << step.step;
        if (step.line.when) {
            EXPECT_NE(step.line.otherwise, nullptr) << "step " << step.step;
        }
    }
}

TEST(SceneStepsTest, EachSceneHasOneNameAndItsEntryPlaysItsFirstLine)
{
    const std::map<int, StepOwner> registered = registeredSteps();
    std::set<std::string_view> names;
    for (const NamedScene& scene : mainWindowHandlers().scenes.scenes()) {
        // insert's second is false when the name was seen before.
        EXPECT_TRUE(names.insert(scene.name).second) << scene.name << " is named twice";
        const auto found = registered.find(scene.entry.firstStep);
        // The entry's first step must exist and belong to a scene of the same name.
        EXPECT_TRUE(found != registered.end() && found->second.scene == scene.name)
            << scene.name << " does not start at step " << scene.entry.firstStep;
    }
}

}  // namespace
}  // namespace kite::testing
