// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/confession.hpp"

#include "core/main_window.hpp"
#include "romance/dates.hpp"
#include "romance/endings.hpp"

#include <array>
#include <vector>

namespace kite {

namespace {

// Tried from the top down: a total above `above` earns `outcome`; a total at
// or below the last floor is the lowest class.
struct ClassFloor {
    long long above;
    int outcome;
};

constexpr std::array<ClassFloor, 6> classFloors = {{
    {2500, 1},
    {2200, 2},
    {1900, 3},
    {1600, 4},
    {1300, 5},
    {800, 6},
}};
constexpr int lowestClass = 7;

// The confession scene of each outcome class.
constexpr std::array<SceneEntry, 7> confessionScenes = {
    Scene::SheLovesHimToo,  Scene::SheReturnsHisFeelings, Scene::LetUsGetToKnowEachOther,
    Scene::TooSudden,       Scene::LetUsStayFriends,      Scene::SheHasABoyfriend,
    Scene::OutrightRefusal,
};

const std::vector<SceneBranch> finalCall = {
    {850, nullptr, [](MainWindow& w) { w.say(w.girl(":喂!")); }},
    {851, nullptr, [](MainWindow& w) { w.say("hi!是..是我..."); }},
    {852, nullptr,
     [](MainWindow& w) { w.say(w.girl(":哦?!是 ") + w.state.playerName + "同学,找我有事吗?"); }},
    {853, nullptr, [](MainWindow& w) { w.say("你..你能出来一下吗?我有些话想对你说..."); }},
    {854, nullptr, [](MainWindow& w) { w.say(w.girl(":嗯!是这样..好吧!")); }},
    {855, nullptr, [](MainWindow& w) { w.say("真的吗?!那..那我等你..."); }},
    {856, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":hi!"));
         decideConfession(w);
     }},
};

// Lines that several scenes share.
void asksWhy(MainWindow& w)
{
    w.say(w.girl(":") + w.state.playerName + "同学,不知道你找我有什么事?");
}
void beginsToSay(MainWindow& w)
{
    w.say(w.hero(":") + w.state.girlName + "同学,其实..其实我...");
}
void cannotSayIt(MainWindow& w)
{
    w.say(w.hero(":我只是想..我不知道该怎样开口..."));
}
void saysHeLikesHer(MainWindow& w)
{
    w.say(w.hero(":我只是想告诉你..我..我喜欢你..."));
}
void saysItAgain(MainWindow& w)
{
    w.say(w.hero(":我不知道你会怎样想..但我只是想告诉你..我喜欢你..."));
}
void fallsSilent(MainWindow& w)
{
    w.say(w.hero(":......"));
}

// Outcome 1: she loves him too.
const std::vector<SceneBranch> sheLovesHimToo = {
    {880, nullptr, asksWhy},
    {881, nullptr, beginsToSay},
    {882, nullptr, cannotSayIt},
    {883, nullptr, saysHeLikesHer},
    {884, nullptr, saysItAgain},
    {885, nullptr, [](MainWindow& w) { w.say(w.hero(":我..")); }},
    {886, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":") + w.state.playerName + "同学,你不要说了,其实..我也...");
     }},
    {887, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":我也一直..一直暗暗的喜欢着") + w.state.playerName + "同学...");
     }},
    {888, nullptr,
     [](MainWindow& w) {
         w.say(w.hero(":啊?!真的..") + w.state.girlName + "同学也..我..我太高兴了...");
         goTo(w, Scene::HappyEnding);
     }},
};

// Outcome 2: she returns his feelings.
const std::vector<SceneBranch> sheReturnsHisFeelings = {
    {890, nullptr, asksWhy},
    {891, nullptr, beginsToSay},
    {892, nullptr, cannotSayIt},
    {893, nullptr, saysHeLikesHer},
    {894, nullptr, saysItAgain},
    {895, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":") + w.state.playerName + "同学,你..你真的是这样想的吗?");
     }},
    {896, nullptr, [](MainWindow& w) { w.say(w.girl(":其实我对你的印象一直很好,我..")); }},
    {897, nullptr, [](MainWindow& w) { w.say(w.girl(":我也喜欢你的..若你不建议的话...")); }},
    {898, nullptr,
     [](MainWindow& w) {
         w.say(w.hero(":真的吗?!是真的吗?那..我..我太高兴了..."));
         goTo(w, Scene::HappyEnding);
     }},
};

// Outcome 3: let us get to know each other.
const std::vector<SceneBranch> letUsGetToKnowEachOther = {
    {900, nullptr, asksWhy},
    {901, nullptr, beginsToSay},
    {902, nullptr, saysHeLikesHer},
    {903, nullptr, saysItAgain},
    {904, nullptr, [](MainWindow& w) { w.say(w.girl(":其实我..")); }},
    {905, nullptr, [](MainWindow& w) { w.say(w.girl(":我也不知道我是怎样想的...")); }},
    {906, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":虽然..我对") + w.state.playerName + "同学,影响不是太坏..");
     }},
    {907, nullptr, [](MainWindow& w) { w.say(w.hero(":没..没关系...")); }},
    {908, nullptr,
     [](MainWindow& w) { w.say(w.girl(":不过..我们还是可以继续了解一下对方的...")); }},
    {909, nullptr,
     [](MainWindow& w) {
         w.say(w.hero(":这么说..你愿意和我继续交往了..我真是太高兴了..."));
         goTo(w, Scene::MarriageEnding);
     }},
};

// Outcome 4: too sudden.
const std::vector<SceneBranch> tooSudden = {
    {910, nullptr, asksWhy},
    {911, nullptr, beginsToSay},
    {912, nullptr, saysHeLikesHer},
    {913, nullptr, saysItAgain},
    {914, nullptr, [](MainWindow& w) { w.say(w.girl(":你这样说实在太突然了...")); }},
    {915, nullptr, [](MainWindow& w) { w.say(w.girl(":我想我们还没有太了解对方,我看...")); }},
    {916, nullptr, [](MainWindow& w) { w.say(w.hero(":是..是这样吗..不过...")); }},
    {917, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":我想..") + w.state.playerName + "同学,应该有更大的理想才对...");
     }},
    {918, nullptr,
     [](MainWindow& w) {
         fallsSilent(w);
         goTo(w, Scene::BreakUpEnding);
     }},
};

// Outcome 5: let us stay friends.
const std::vector<SceneBranch> letUsStayFriends = {
    {920, nullptr, asksWhy},
    {921, nullptr, beginsToSay},
    {922, nullptr, saysHeLikesHer},
    {923, nullptr, saysItAgain},
    {924, nullptr, [](MainWindow& w) { w.say(w.girl(":哦?")); }},
    {925, nullptr,
     [](MainWindow& w) { w.say(w.girl(":") + w.state.playerName + "同学,一直喜欢着我吗?"); }},
    {926, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":虽然我也对") + w.state.playerName + "同学也挺有好感,不过...");
     }},
    {927, nullptr, [](MainWindow& w) { w.say(w.girl(":不过..我们..我们...")); }},
    {928, nullptr, [](MainWindow& w) { w.say(w.girl(":我看我们还做好朋友比较好一点...")); }},
    {929, nullptr,
     [](MainWindow& w) {
         fallsSilent(w);
         goTo(w, Scene::BreakUpEnding);
     }},
};

// Outcome 6: she has a boyfriend.
const std::vector<SceneBranch> sheHasABoyfriend = {
    {930, nullptr, asksWhy},
    {931, nullptr, beginsToSay},
    {932, nullptr, saysHeLikesHer},
    {933, nullptr, saysItAgain},
    {934, nullptr,
     [](MainWindow& w) { w.say(w.girl(":") + w.state.playerName + "同学,你不要自作多情了..."); }},
    {935, nullptr, [](MainWindow& w) { w.say(w.girl(":我对你没有什么好感...")); }},
    {936, nullptr, [](MainWindow& w) { w.say(w.girl(":我早有自己喜欢的男友了!")); }},
    {937, nullptr, [](MainWindow& w) { w.say(w.hero(":真是..真是这样吗?")); }},
    {938, nullptr, [](MainWindow& w) { w.say(w.girl(":好吧..我先走了...")); }},
    {939, nullptr,
     [](MainWindow& w) {
         fallsSilent(w);
         goTo(w, Scene::LifeAloneEnding);
     }},
};

// Outcome 7: outright refusal.
const std::vector<SceneBranch> outrightRefusal = {
    {940, nullptr, asksWhy},
    {941, nullptr, beginsToSay},
    {942, nullptr, saysHeLikesHer},
    {943, nullptr, saysItAgain},
    {944, nullptr,
     [](MainWindow& w) {
         w.say(w.girl(":算了吧,") + w.state.playerName + "同学,你以为你是谁...");
     }},
    {945, nullptr, [](MainWindow& w) { w.say(w.girl(":简直是白日做梦,你不要胡思乱想了...")); }},
    {946, nullptr, [](MainWindow& w) { w.say(w.girl(":我跟你根本不配嘛...")); }},
    {947, nullptr, [](MainWindow& w) { w.say(w.hero(":但..但是..我一直喜欢着...")); }},
    {948, nullptr, [](MainWindow& w) { w.say(w.girl(":好了,你不用说了,我先走了...")); }},
    {949, nullptr,
     [](MainWindow& w) {
         fallsSilent(w);
         goTo(w, Scene::LifeAloneEnding);
     }},
};

}  // namespace

int outcomeClassForTotal(long long total)
{
    for (const ClassFloor& floor : classFloors)
        if (total > floor.above)
            return floor.outcome;
    return lowestClass;
}

std::optional<SceneEntry> confessionScene(int outcomeClass)
{
    if (outcomeClass < 1 || outcomeClass > static_cast<int>(confessionScenes.size()))
        return std::nullopt;
    return confessionScenes[static_cast<std::size_t>(outcomeClass - 1)];
}

void decideConfession(MainWindow& w)
{
    GameState& s = w.state;
    if (s.favour > 100)
        s.favour = 100;
    // Wide arithmetic: a favour set far below zero must not overflow.
    const long long total =
        static_cast<long long>(s.finalScore) + static_cast<long long>(s.favour) * 10;
    s.outcomeClass = outcomeClassForTotal(total);
    // The backdrop, her portrait, and the scene of the outcome.
    openDateScene(w);
}

void addConfession(MainWindowHandlers& handlers)
{
    handlers.addScene(finalCall);
    handlers.addScene(sheLovesHimToo);
    handlers.addScene(sheReturnsHisFeelings);
    handlers.addScene(letUsGetToKnowEachOther);
    handlers.addScene(tooSudden);
    handlers.addScene(letUsStayFriends);
    handlers.addScene(sheHasABoyfriend);
    handlers.addScene(outrightRefusal);
}

}  // namespace kite
