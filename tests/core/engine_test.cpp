// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scene.hpp"
#include "tests/support/game_fixture.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kite::testing {
namespace {

using EngineTest = GameFixture;

// The cap of 100 is applied by the continue press itself, before step 1's question enables the
// options: 130 comes back as 100.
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
    // The cap only lowers values, so 100 and anything below, negatives included, are kept. The
    // step is reset to 0 each round so every press plays the same opening step.
    for (int stamina : {100, 99, 0, -20}) {
        state().stamina = stamina;
        state().step = 0;
        pressContinue();
        EXPECT_EQ(state().stamina, stamina);
    }
}

// The cap is applied on a continue press and is not kept as a rule of the state, so a value set
// between presses survives any other click.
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
    // The tutorial ends with continue disabled, so it is enabled by hand before the step is
    // forced.
    MainWindow::enable(w().Command17);
    state().step = 120;
    pressContinue();  // 121 has no branch
    EXPECT_EQ(state().step, 121);
    // An unchanged Text1 and no new media command show that the step without a branch played
    // nothing.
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

// A small engine of its own: two scenes, the second with a line that
// depends on the money.
bool rich(const GameState& s)
{
    // Zero or negative money counts as poor.
    return s.money > 0;
}

// Scenes are added out of step order, Later (20) before First (10). Each scene's lines take
// consecutive steps from its entry. A line is either one action or a condition with an action for
// true and one for false.
SceneEngine smallEngine()
{
    SceneEngine engine;
    engine.add({"Later",
                SceneEntry{20},
                {{[](MainWindow& w) { setVerbatimText(w.Text1, "later"); }},
                 {rich, [](MainWindow& w) { setVerbatimText(w.Text1, "rich"); },
                  [](MainWindow& w) { setVerbatimText(w.Text1, "poor"); }}}});
    engine.add({"First",
                SceneEntry{10},
                {{[](MainWindow& w) { setVerbatimText(w.Text1, "one"); }},
                 {[](MainWindow& w) { setVerbatimText(w.Text1, "two"); }}}});
    return engine;
}

// steps() lists every line's step in ascending order across scenes, while scenes() keeps the order
// of add.
TEST(SceneEngineTest, LinesTakeTheStepsFromTheEntryOnInStepOrder)
{
    const SceneEngine engine = smallEngine();
    std::vector<std::pair<int, std::string_view>> steps;
    for (const SceneStep& step : engine.steps())
        steps.emplace_back(step.step, step.scene);
    EXPECT_EQ(steps, (std::vector<std::pair<int, std::string_view>>{
                         {10, "First"}, {11, "First"}, {20, "Later"}, {21, "Later"}}));
    ASSERT_EQ(engine.scenes().size(), 2u);
    EXPECT_EQ(engine.scenes()[0].name, "Later");
    EXPECT_EQ(engine.scenes()[1].entry, SceneEntry{10});
}

TEST_F(EngineTest, EachPressPlaysTheLineOfTheNextStep)
{
    const SceneEngine engine = smallEngine();
    // goTo leaves the engine so that the first press plays the entry's own step. From 10, two
    // presses end on 11 ("two"), and from 20 the second press picks "rich" or "poor" by money.
    // Three presses from 10 reach step 12, which has no line, so the text stays "two". Entry 30
    // matches no scene, so Text1 keeps the "before" marker.
    const struct {
        int money;
        SceneEntry from;
        int presses;
        int step;
        std::string text;
    } cases[] = {
        {0, SceneEntry{10}, 1, 10, "one"},
        {0, SceneEntry{10}, 2, 11, "two"},
        {0, SceneEntry{20}, 2, 21, "poor"},
        {5, SceneEntry{20}, 2, 21, "rich"},
        // A step without a line only moves the step on.
        {0, SceneEntry{10}, 3, 12, "two"},
        {0, SceneEntry{30}, 1, 30, "before"},
    };
    for (const auto& c : cases) {
        state().money = c.money;
        // The marker is reset each round so that a press which plays nothing is visible in Text1.
        setVerbatimText(w().Text1, "before");
        goTo(w(), c.from);
        for (int i = 0; i < c.presses; ++i)
            engine.playNextStep(w());
        // Failures name the entry and press count, since all cases run on one fixture.
        EXPECT_EQ(state().step, c.step) << c.from.firstStep << " + " << c.presses;
        EXPECT_EQ(w().Text1.text, c.text) << c.from.firstStep << " + " << c.presses;
    }
}

}  // namespace
}  // namespace kite::testing
