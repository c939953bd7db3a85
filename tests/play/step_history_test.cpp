// SPDX-License-Identifier: GPL-3.0-or-later
// Step back and forward in the main window: every step puts back the game,
// the controls, the timers and the generator, so that the same action draws
// the same numbers again.

#include "tests/play/step_fixture.hpp"

#include "core/save_load.hpp"

#include <fstream>
#include <iterator>
#include <random>

namespace kite::testing {
namespace {

bool timerRuns(const WindowSnapshot& snapshot, const MainWindow& window)
{
    for (const Control* c : window.controls())
        if (c->kind == ControlKind::Timer) {
            const ControlSnapshot& t = snapshot.controls[static_cast<std::size_t>(c->index())];
            if (t.enabled && t.interval > 0)
                return true;
        }
    return false;
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A random player in the main window: clicks whatever a player could click,
// lets time pass now and then. Neither the notebook's load nor anything
// that leaves the window ends the history here; they have tests of their own.
class RandomSteps : public StepFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    RandomSteps() : StepFixture(actions) {}

    static constexpr int actions = 3000;
    static constexpr int pause = -1;  // an action that lets a second pass

    // Control indices that a player could click now.
    std::vector<int> targets()
    {
        std::vector<int> found;
        for (Control* c : w().controls())
            if (c->kind != ControlKind::Timer && c != &w().Command16 &&
                whyNotClickable(w(), *c).empty())
                found.push_back(c->index());
        return found;
    }
    void play(int action)
    {
        if (action == pause)
            advance(1000);
        else
            click(*w().controls()[static_cast<std::size_t>(action)]);
    }
};

TEST_P(RandomSteps, StepBackToTheFirstStateAndForwardToTheLastWithTheSameDraws)
{
    std::mt19937 choices(GetParam());
    std::vector<int> played;
    std::vector<WindowSnapshot> befores;  // before each action that was a step
    std::vector<std::size_t> stepAt;      // where in `played` each step was
    for (int i = 0; i < actions; ++i) {
        const std::vector<int> now = targets();
        const int action = i == 0                              ? w().Command17.index()
                           : now.empty() || choices() % 4 == 0 ? pause
                                                               : now[choices() % now.size()];
        WindowSnapshot before = takeSnapshot(w());
        const std::size_t stepsBefore = steps.backSteps();
        play(action);
        played.push_back(action);
        ASSERT_NE(app.find("Form4"), nullptr) << "the game left the main window";
        ASSERT_TRUE(host.boxes.empty());
        ASSERT_GE(steps.backSteps(), stepsBefore) << "the history was lost at action " << i;
        if (steps.backSteps() > stepsBefore) {
            ASSERT_NE(action, pause) << "time passing is no step";
            befores.push_back(std::move(before));
            stepAt.push_back(played.size() - 1);
        }
    }
    const WindowSnapshot last = takeSnapshot(w());
    ASSERT_EQ(steps.backSteps(), befores.size());
    ASSERT_GT(befores.size(), 300u) << "too few steps to tell anything";
    // The game has really moved on, or the check says little.
    ASSERT_FALSE(sameMoment(befores.front(), last));

    for (std::size_t k = befores.size(); k-- > 0;) {
        ASSERT_TRUE(back());
        ASSERT_TRUE(sameMoment(takeSnapshot(w()), befores[k])) << "step " << k;
    }
    EXPECT_FALSE(back()) << "no step before the first";
    for (std::size_t k = 1; k < befores.size(); ++k) {
        ASSERT_TRUE(forward());
        ASSERT_TRUE(sameMoment(takeSnapshot(w()), befores[k])) << "step " << k;
    }
    ASSERT_TRUE(forward());
    EXPECT_TRUE(sameMoment(takeSnapshot(w()), last));
    EXPECT_FALSE(forward());

    // All the way back and the same actions again: the same game, draw for
    // draw, as long as no timer ran at the start (a restored timer starts a
    // whole period afresh).
    while (back()) {}
    ASSERT_FALSE(timerRuns(befores.front(), w()));
    std::size_t next = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        if (next < stepAt.size() && stepAt[next] == i) {
            ASSERT_TRUE(sameMoment(takeSnapshot(w()), befores[next])) << "action " << i;
            ++next;
        }
        play(played[i]);
    }
    EXPECT_TRUE(sameMoment(takeSnapshot(w()), last));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSteps, ::testing::Values(3u, 8u));

using Steps = StepFixture;

TEST_F(Steps, ALostStreetFightStaysLostAndSteppingBackReachesTheRoom)
{
    playTutorial();
    const WindowSnapshot room = now();
    ASSERT_EQ(w().Text1.text, "(现在干什么呢?)");
    click(w().Command11);  // 离家出走
    click(w().Option1);
    pressContinue(2);  // set out on the road
    advance(11000);
    pressContinue(5);  // the thugs' lines, to their question
    click(w().Option1);
    pressContinue();  // 405
    state().stamina = 5;
    pressContinue();  // 410: the status
    click(w().Option1);
    const WindowSnapshot beforeTheBlows = now();
    pressContinue();  // 411
    advance(8000);
    ASSERT_EQ(w().Text1.text, "阿...我...我不行了...");
    const WindowSnapshot lost = now();

    // Back over the press that started the blows, and the same press again.
    ASSERT_TRUE(back());
    EXPECT_TRUE(sameMoment(now(), beforeTheBlows));
    pressContinue();
    advance(8000);
    EXPECT_TRUE(sameMoment(now(), lost)) << "stepping back drew other blows";
    EXPECT_EQ(steps.forwardSteps(), 0u);

    bool passedTheRoom = false;
    while (back())
        passedTheRoom = passedTheRoom || sameMoment(now(), room);
    EXPECT_TRUE(passedTheRoom);
    // The tutorial is in the history too: the first state is the new game's.
    EXPECT_EQ(state().step, 0);
    EXPECT_EQ(w().Text1.text, "请单击右方<继续>按钮来开始游戏!\r\n");
}

TEST_F(Steps, ANewActionTakesTheWayForwardAway)
{
    pressContinue();  // the opening question
    click(w().Option1);
    pressContinue(3);
    ASSERT_TRUE(back());
    ASSERT_TRUE(back());
    EXPECT_EQ(steps.forwardSteps(), 2u);
    // A key that does nothing is no new action: the way forward stays.
    steps.beforeAction(w(), nullptr);
    app.key(w(), 'Q');
    steps.afterAction();
    EXPECT_EQ(steps.forwardSteps(), 2u);
    ASSERT_TRUE(forward());
    EXPECT_EQ(steps.forwardSteps(), 1u);
    pressContinue();
    EXPECT_EQ(steps.forwardSteps(), 0u);
    EXPECT_FALSE(forward());
}

TEST_F(Steps, LoadingStartsANewHistoryAndStepsNeverTouchTheSave)
{
    playTutorial();
    click(w().Image3);     // the notebook
    click(w().Command15);  // 保存进度
    const std::string saved = fileBytes(saveFileName);
    ASSERT_EQ(saved.size(), saveRecordSize);
    click(w().Image6);  // rest: days go by
    click(w().Image6);
    while (back()) {}
    EXPECT_EQ(fileBytes(saveFileName), saved) << "a step back changed the save";
    while (forward()) {}
    click(w().Image3);
    click(w().Command16);  // 读取进度
    EXPECT_EQ(steps.backSteps(), 0u);
    EXPECT_EQ(steps.forwardSteps(), 0u);
    EXPECT_FALSE(back());
    click(w().Image2);
    EXPECT_EQ(steps.backSteps(), 1u);
}

TEST_F(Steps, KeepsTheLastThousandSteps)
{
    playTutorial();
    // The books and the drawer in turn: each click changes the panel.
    for (int i = 0; i < 1100; ++i)
        click(i % 2 == 0 ? w().Image2 : w().Image5);
    EXPECT_EQ(steps.backSteps(), StepHistory::defaultDepth);
    for (std::size_t i = 0; i < StepHistory::defaultDepth; ++i)
        ASSERT_TRUE(back());
    EXPECT_FALSE(back());
    EXPECT_EQ(w().Text1.text, lines({"查看抽屉里的东西:", "金钱:" + num(state().money) + " 元",
                                     "药品:" + num(state().medicine) + " 个"}));
}

TEST_F(Steps, ARestoredTimerStartsAWholePeriodAfresh)
{
    playTutorial();
    click(w().Command11);  // 离家出走
    click(w().Option1);
    pressContinue(2);  // on the road: Timer6 walks a day a second
    ASSERT_TRUE(w().Timer6.timerRunning());
    const int period = w().Timer6.interval;
    advance(period / 2);
    const WindowSnapshot halfway = now();
    advance(2 * period);  // two days further on
    ASSERT_FALSE(sameMoment(now(), halfway));

    restoreSnapshot(halfway, w());
    clock.sync();
    advance(period - 1);
    EXPECT_TRUE(sameMoment(now(), halfway)) << "the timer fired before a whole period";
    advance(1);
    EXPECT_FALSE(sameMoment(now(), halfway)) << "the timer did not fire after a whole period";
}

TEST_F(Steps, TheMusicFollowsItsSwitchBackAndForth)
{
    playTutorial();
    ASSERT_TRUE(w().Command13.enabled);
    media.calls.clear();
    click(w().Command13);  // 音乐关: the music stops
    ASSERT_EQ(w().Command13.text, "音乐开");
    media.calls.clear();
    ASSERT_TRUE(back());
    EXPECT_EQ(w().Command13.text, "音乐关");
    EXPECT_EQ(media.calls, (std::vector<MediaCall>{{"mciExecute", "open media.mid"},
                                                   {"mciExecute", "Play media.mid"}}));
    media.calls.clear();
    ASSERT_TRUE(forward());
    EXPECT_EQ(media.calls, (std::vector<MediaCall>{{"mciExecute", "close media.mid"}}));
    // A step over anything else leaves the music alone.
    click(w().Image2);
    media.calls.clear();
    ASSERT_TRUE(back());
    EXPECT_TRUE(media.calls.empty());
}

TEST_F(Steps, WindowsOtherThanTheMainWindowKeepNoSteps)
{
    Form* other = app.show("Form1");
    ASSERT_NE(other, nullptr);
    steps.beforeAction(*other, nullptr);
    steps.afterAction();
    EXPECT_FALSE(steps.stepBack(*other));
    EXPECT_FALSE(steps.stepForward(*other));
}

}  // namespace
}  // namespace kite::testing
