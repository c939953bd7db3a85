// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every scene table: wherever a handler or a branch leaves the step,
// the next press of Continue finds a branch there.

#include "core/main_window.hpp"
#include "game/scene_tables.hpp"
#include "game/windows.hpp"
#include "outings/run_away.hpp"
#include "outings/street_fight.hpp"
#include "platform/application.hpp"
#include "romance/confession.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Gathers the step number of each entry in the main window's scene table into a sorted set;
// duplicate numbers collapse, and a step counts as having a branch only when it is in this set.
std::set<int> registeredSteps()
{
    std::set<int> steps;
    for (const SceneStep& step : mainWindowHandlers().scenes.steps())
        steps.insert(step.step);
    return steps;
}

// The seven outcome classes map in order onto seven scenes, and any number outside 1 to 7 maps to
// nothing.
TEST(SceneFlowTest, EachOutcomeClassHasItsOwnConfessionScene)
{
    const std::vector<SceneEntry> expected = {
        Scene::SheLovesHimToo, Scene::SheReturnsHisFeelings, Scene::LetUsGetToKnowEachOther,
        Scene::TooSudden,      Scene::LetUsStayFriends,      Scene::SheHasABoyfriend,
        Scene::OutrightRefusal};
    // The class is one more than the index: class 1 reads expected[0] and class 7 reads
    // expected[6].
    for (int outcome = 1; outcome <= 7; ++outcome)
        EXPECT_EQ(confessionScene(outcome), expected[static_cast<std::size_t>(outcome - 1)])
            << outcome;
    for (int outside : {-1, 0, 8, 100})
        EXPECT_EQ(confessionScene(outside), std::nullopt) << outside;
}

using SceneJumpTest = GameFixture;

// goTo only sets the scene up: the scene's first line appears only on the press, and once the
// scene has begun, the next press no longer starts it.
TEST_F(SceneJumpTest, TheNextPressPlaysTheFirstStepOfTheScene)
{
    goTo(w(), Scene::Thugs);
    EXPECT_TRUE(nextPressPlays(state(), Scene::Thugs));
    EXPECT_FALSE(nextPressPlays(state(), Scene::FightExchange));
    pressContinue();
    EXPECT_EQ(state().step, Scene::Thugs.firstStep);
    EXPECT_EQ(w().Text1.text, "嗨!小子,有钱有表交出来!!");
    EXPECT_FALSE(nextPressPlays(state(), Scene::Thugs));
}

// A game at the main window on its own platform, fresh for every run.
struct Game {
    // The name answer is queued before start, so it is ready for any input box that starting the
    // game asks for.
    Game()
    {
        scripted.inputBox.answer("小明");
        app.start("Form4");
    }
    // dynamic_cast yields null when Form4 is gone or is no MainWindow; callers compare this
    // pointer with the first one to tell that the game has left the window.
    MainWindow* window() { return dynamic_cast<MainWindow*>(app.find("Form4")); }

    // Declared before app, so it is built first and app receives an already constructed platform;
    // swapping the two members would break that order.
    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
};

// A state to run every handler from, so that both sides of each decision
// are taken somewhere.
struct Situation {
    std::string name;
    // Runs on the freshly started window before the trigger fires.
    std::function<void(MainWindow&)> apply;
    // Pushed onto the scripted random source in this order, before the trigger fires.
    std::vector<double> draws;
};

void strong(GameState& s)
{
    s.stamina = 100;
    s.martial = 60;
}

// Sixteen fixed situations plus one for each outcome class, twenty-three in all, each applied to a
// new game for every trigger.
std::vector<Situation> situations()
{
    std::vector<Situation> all = {
        {"fresh", [](MainWindow&) {}, {}},
        {"是", [](MainWindow& w) { w.Option1.value = true; }, {}},
        {"否", [](MainWindow& w) { w.Option2.value = true; }, {}},
        {"strong and rich, 是",
         [](MainWindow& w) {
             strong(w.state);
             w.state.money = 1000;
             w.state.medicine = 3;
             w.Option1.value = true;
         },
         {}},
        {"strong, 否 with medicine",
         [](MainWindow& w) {
             strong(w.state);
             w.state.medicine = 2;
             w.Option2.value = true;
         },
         {}},
        {"strong, 否 without medicine",
         [](MainWindow& w) {
             strong(w.state);
             w.Option2.value = true;
         },
         {}},
        {"first meetings due",
         [](MainWindow& w) {
             strong(w.state);
             w.state.shopVisits = 4;
             w.state.jobVisits = 2;
             w.state.schoolVisits = 19;
             w.state.streetWins = 2;
         },
         {}},
        {"all girls known, the doorbell",
         [](MainWindow& w) {
             strong(w.state);
             w.state.girlsMet = 5;
         },
         {0.64}},
        {"all girls known, the phone or the way to school",
         [](MainWindow& w) {
             strong(w.state);
             w.state.girlsMet = 5;
             w.state.favour = 80;
             w.state.schoolDraw = 10;
         },
         {0.3, 0.45}},
        {"school years over",
         [](MainWindow& w) {
             w.state.year = 2002;
             w.state.month = 7;
         },
         {}},
        {"confession due", [](MainWindow& w) { w.state.confessionPhase = 1; }, {}},
        {"she accepts, he walks her home",
         [](MainWindow& w) {
             w.state.dateAnswerRoll = 2;
             w.state.walkHomeRoll = 1;
         },
         {}},
        {"thugs beaten", [](MainWindow& w) { w.state.enemyStamina = -1; }, {}},
        {"hero beaten in the thugs' blow",
         [](MainWindow& w) {
             w.state.stamina = 1;
             w.state.enemyStamina = 100;
             w.state.enemyAttackTick = 1;
         },
         {0.99}},
        {"beaten, last tick of the thugs' turn",
         [](MainWindow& w) {
             w.state.stamina = -5;
             w.state.enemyStamina = 100;
             w.state.enemyAttackTick = 3;
             // Unlike the other situations, this one also moves the window into a scene, so
             // triggers start from that scene's entry.
             goTo(w, Scene::HomeAfterDefeat);
         },
         {}},
        {"last day on the road", [](MainWindow& w) { w.state.runawayDays = 10; }, {}},
    };
    // outcome is captured by value, so each lambda keeps its own class after the loop ends.
    for (int outcome = 1; outcome <= 7; ++outcome)
        all.push_back({"outcome class " + std::to_string(outcome),
                       [outcome](MainWindow& w) { w.state.outcomeClass = outcome; },
                       {}});
    return all;
}

// One event as the player or a timer would send it. Returns the step it
// started from: a step other than that afterwards is a jump.
struct Trigger {
    std::string name;
    // Returns the step the event started from; any other step afterwards counts as a jump.
    std::function<int(Application&, MainWindow&)> fire;
};

// One Continue trigger for each registered step, then one for each click handler and each tick
// handler.
std::vector<Trigger> triggers()
{
    std::vector<Trigger> all;
    for (const int step : registeredSteps()) {
        all.push_back(
            {"Continue to step " + std::to_string(step), [step](Application& app, MainWindow& w) {
                 goTo(w, SceneEntry{step});
                 // Continue is enabled before the click, so the click is made whatever state goTo
                 // left the button in.
                 MainWindow::enable(w.Command17);
                 app.click(w, w.Command17);
                 // The registered step itself is the start, so any other step afterwards is a
                 // jump.
                 return step;
             }});
    }
    // Clicks and ticks: the step they start from is whatever the situation left.
    using Send = void (Application::*)(Form&, Control&);
    // A member-function pointer lets one helper build both the click and the tick triggers.
    const auto addEvents = [&all](const auto& table, const std::string& verb, Send send) {
        for (const auto& [name, action] : table) {
            // Copied into a std::string that each lambda captures by value, so every trigger owns
            // its control's name.
            const std::string control = name;
            all.push_back({verb + " " + control, [control, send](Application& app, MainWindow& w) {
                               // Read before the event is sent, so a handler that moves the step
                               // shows up as a jump.
                               const int before = w.state.step;
                               (app.*send)(w, *w.find(control));
                               return before;
                           }});
        }
    };
    addEvents(mainWindowHandlers().clicks, "click", &Application::click);
    addEvents(mainWindowHandlers().ticks, "tick", &Application::tick);
    return all;
}

TEST(SceneFlowTest, EveryJumpAndEveryStepLeftForContinueHasABranch)
{
    // 保存进度 writes the save file into the current directory.
    const test::ScratchFolder folder("scene-flow");
    // Destroyed before the scratch folder, in reverse order of declaration, and held for the whole
    // loop so every game's save lands in that folder.
    const test::CurrentDirectory inFolder(folder.path());
    const std::set<int> steps = registeredSteps();
    std::set<std::string> reported;  // one failure for each event and step, not one per situation
    for (const Situation& situation : situations()) {
        for (const Trigger& trigger : triggers()) {
            // A new game for each pair keeps one trigger's effects out of the next.
            Game game;
            MainWindow& w = *game.window();
            situation.apply(w);
            for (double draw : situation.draws)
                game.scripted.random.push(draw);
            const int before = trigger.fire(game.app, w);
            if (game.window() != &w)
                continue;  // the game has gone on to another window
            const bool jumped = w.state.step != before;
            // The step that the next press of Continue would play.
            const int next = w.state.step + 1;
            // The insert comes last in the condition, so it runs only for a real failure; .second
            // is false when this trigger already failed at this step. For example, a step left at
            // 406 with Continue enabled fails unless 407 is registered.
            if ((jumped || w.Command17.enabled) && !steps.contains(next) &&
                reported.insert(trigger.name + " " + std::to_string(next)).second)
                ADD_FAILURE() << trigger.name << " (" << situation.name << ") leaves the step at "
                              << w.state.step << (jumped ? " by a jump" : " with Continue enabled")
                              << "; step " << next << " has no branch";
        }
    }
}

}  // namespace
}  // namespace kite::testing
