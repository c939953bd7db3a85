#include "game/scene_tables.hpp"
#include "tests/support/game_fixture.hpp"

#include <map>

namespace kite::testing {
namespace {

using EngineTest = GameFixture;

TEST_F(EngineTest, ContinueCapsStaminaBeforeTheBranchRuns)
{
    state().stamina = 130;
    pressContinue();  // step 1: the opening question
    EXPECT_EQ(state().stamina, 100);
    EXPECT_EQ(state().step, 1);
    EXPECT_TRUE(w().Option1.enabled);
}

TEST_F(EngineTest, StaminaAtOrBelowTheCapIsLeftAlone)
{
    for (int stamina : {100, 99, 0, -20}) {
        state().stamina = stamina;
        state().step = 0;
        pressContinue();
        EXPECT_EQ(state().stamina, stamina);
    }
}

TEST_F(EngineTest, StaminaAboveTheCapStaysUntilTheNextPress)
{
    state().stamina = 150;
    click(w().Command12);  // the about button does not touch stamina
    EXPECT_EQ(state().stamina, 150);
}

TEST_F(EngineTest, StepWithoutBranchOnlyAdvancesTheStep)
{
    playTutorial();
    const std::string text = w().Text1.text;
    MainWindow::enable(w().Command17);
    state().step = 120;
    pressContinue();  // 121 has no branch
    EXPECT_EQ(state().step, 121);
    EXPECT_EQ(w().Text1.text, text);
    // Only the tutorial's music was sent; the silent step sent nothing.
    EXPECT_EQ(mediaCommands(), (std::vector<std::string>{"open media.mid", "Play media.mid"}));
}

TEST_F(EngineTest, FreshGameFirstPressPlaysStepOne)
{
    EXPECT_EQ(state().step, 0);
    pressContinue();
    EXPECT_EQ(state().step, 1);
    EXPECT_NE(w().Text1.text.find("你是否是第一次玩此游戏?"), std::string::npos);
}

TEST(SceneTableTest, SortedAndTwoEntryStepsHaveConditions)
{
    const auto& scenes = mainWindowHandlers().scenes;
    std::map<int, std::vector<const SceneBranch*>> byStep;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(scenes[i - 1].step, scenes[i].step);
        }
        EXPECT_NE(scenes[i].action, nullptr) << "step " << scenes[i].step;
        byStep[scenes[i].step].push_back(&scenes[i]);
    }
    for (const auto& [step, entries] : byStep) {
        EXPECT_LE(entries.size(), 2u) << "step " << step;
        if (entries.size() == 2) {
            EXPECT_NE(entries[0]->when, nullptr) << "step " << step << " needs a condition";
        }
    }
}

}  // namespace
}  // namespace kite::testing
