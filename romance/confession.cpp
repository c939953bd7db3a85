// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/confession.hpp"

#include "core/main_window.hpp"
#include "romance/dates.hpp"
#include "romance/endings.hpp"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace kite {

namespace {

// Tried from the top down: a total above `above` earns `outcome`; a total at
// or below the last floor is the lowest class.
struct ClassFloor {
    // Kept as wide as the total it is compared with, so a large or far-negative total is compared
    // without narrowing.
    long long above;
    int outcome;
};

// Must stay in falling order, because outcomeClassForTotal returns the first floor the total
// exceeds. For example, 2500 is not above 2500, so it falls through to 2200 and earns class 2; 800
// passes no floor and gets lowestClass.
constexpr std::array<ClassFloor, 6> classFloors = {{
    {2500, 1},
    {2200, 2},
    {1900, 3},
    {1600, 4},
    {1300, 5},
    {800, 6},
}};
// Equals the size of confessionScenes, so confessionScene maps even the lowest class, 7, to
// OutrightRefusal.
constexpr int lowestClass = 7;

// The confession scene of each outcome class.
constexpr std::array<SceneEntry, 7> confessionScenes = {
    Scene::SheLovesHimToo,  Scene::SheReturnsHisFeelings, Scene::LetUsGetToKnowEachOther,
    Scene::TooSudden,       Scene::LetUsStayFriends,      Scene::SheHasABoyfriend,
    Scene::OutrightRefusal,
};

// Seven lines, each played by one Continue. The last one says her greeting first and then decides
// the outcome, so the greeting is on screen while the outcome scene is set up to follow.
const SceneTable finalCall = {
    "FinalCall",
    Scene::FinalCall,
    {
        {[](MainWindow& w) { w.say(T("confession.final_call.1", "{girl}:喂!")); }},
        {[](MainWindow& w) { w.say(T("confession.final_call.2", "hi!是..是我...")); }},
        {[](MainWindow& w) {
            w.say(T("confession.final_call.3", "{girl}:哦?!是 {name}同学,找我有事吗?"));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.final_call.4", "你..你能出来一下吗?我有些话想对你说..."));
        }},
        {[](MainWindow& w) { w.say(T("confession.final_call.5", "{girl}:嗯!是这样..好吧!")); }},
        {[](MainWindow& w) { w.say(T("confession.final_call.6", "真的吗?!那..那我等你...")); }},
        {[](MainWindow& w) {
            w.say(T("confession.final_call.7", "{girl}:hi!"));
            // Reads finalScore, which endSchoolYears computed, and favour. It leaves the next step
            // at the outcome's scene rather than at the date talk.
            decideConfession(w);
        }},
    }};

// Lines that several scenes share.
void asksWhy(MainWindow& w)
{
    w.say(T("confession.asks_why", "{girl}:{name}同学,不知道你找我有什么事?"));
}
void beginsToSay(MainWindow& w)
{
    w.say(T("confession.begins_to_say", "{name}:{girl}同学,其实..其实我..."));
}
void cannotSayIt(MainWindow& w)
{
    w.say(T("confession.cannot_say_it", "{name}:我只是想..我不知道该怎样开口..."));
}
void saysHeLikesHer(MainWindow& w)
{
    w.say(T("confession.says_he_likes_her", "{name}:我只是想告诉你..我..我喜欢你..."));
}
void saysItAgain(MainWindow& w)
{
    w.say(
        T("confession.says_it_again", "{name}:我不知道你会怎样想..但我只是想告诉你..我喜欢你..."));
}
void fallsSilent(MainWindow& w)
{
    w.say(T("confession.falls_silent", "{name}:......"));
}

// He has said it; she has answered no, and the story moves to its ending.
void fallsSilentThenBreakUp(MainWindow& w)
{
    // His silence shows now. goTo only sets the step that follows, so the ending text comes on the
    // next Continue.
    fallsSilent(w);
    // TooSudden and LetUsStayFriends end here; SheHasABoyfriend and OutrightRefusal go to the
    // life-alone ending instead.
    goTo(w, Scene::BreakUpEnding);
}
void fallsSilentThenLifeAlone(MainWindow& w)
{
    fallsSilent(w);
    goTo(w, Scene::LifeAloneEnding);
}

// Whether he stalls once before he can say it: only with the girls who are
// going to say yes.
enum class Opening { Stalls, SaysItStraight };

// Every confession opens alike: she asks why he called, and he says he
// likes her, twice. Then her answer, which ends the scene.
SceneTable confession(std::string_view name, SceneEntry entry, Opening opening,
                      std::initializer_list<SceneLine> answer)
{
    // Order matters: the stall line, when there is one, goes between beginsToSay and
    // saysHeLikesHer. With Stalls the opening is five lines, otherwise four. SheLovesHimToo, for
    // example, plays 5 + 4 = 9 lines and LetUsGetToKnowEachOther 4 + 6 = 10.
    std::vector<SceneLine> lines{asksWhy, beginsToSay};
    if (opening == Opening::Stalls)
        lines.push_back(cannotSayIt);
    lines.insert(lines.end(), {saysHeLikesHer, saysItAgain});
    // Every answer passed in here ends with a line that calls goTo to an ending, so the scene
    // never runs past its last line.
    lines.insert(lines.end(), answer);
    // The lines are moved into the table; the local vector is not used again.
    return {name, entry, std::move(lines)};
}

// Outcome 1: she loves him too.
const SceneTable sheLovesHimToo = confession(
    "SheLovesHimToo", Scene::SheLovesHimToo, Opening::Stalls,
    {
        {[](MainWindow& w) { w.say(T("confession.she_loves_him_too.1", "{name}:我..")); }},
        {[](MainWindow& w) {
            w.say(
                T("confession.she_loves_him_too.2", "{girl}:{name}同学,你不要说了,其实..我也..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_loves_him_too.3",
                    "{girl}:我也一直..一直暗暗的喜欢着{name}同学..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_loves_him_too.4",
                    "{name}:啊?!真的..{girl}同学也..我..我太高兴了..."));
            // Outcomes 1 and 2 both lead to the happy ending; they differ only in what she says.
            goTo(w, Scene::HappyEnding);
        }},
    });

// Outcome 2: she returns his feelings.
const SceneTable sheReturnsHisFeelings =
    confession("SheReturnsHisFeelings", Scene::SheReturnsHisFeelings, Opening::Stalls,
               {
                   {[](MainWindow& w) {
                       w.say(T("confession.she_returns_his_feelings.1",
                               "{girl}:{name}同学,你..你真的是这样想的吗?"));
                   }},
                   {[](MainWindow& w) {
                       w.say(T("confession.she_returns_his_feelings.2",
                               "{girl}:其实我对你的印象一直很好,我.."));
                   }},
                   {[](MainWindow& w) {
                       w.say(T("confession.she_returns_his_feelings.3",
                               "{girl}:我也喜欢你的..若你不建议的话..."));
                   }},
                   {[](MainWindow& w) {
                       w.say(T("confession.she_returns_his_feelings.4",
                               "{name}:真的吗?!是真的吗?那..我..我太高兴了..."));
                       // Same ending as outcome 1.
                       goTo(w, Scene::HappyEnding);
                   }},
               });

// Outcome 3: let us get to know each other.
const SceneTable letUsGetToKnowEachOther = confession(
    "LetUsGetToKnowEachOther", Scene::LetUsGetToKnowEachOther, Opening::SaysItStraight,
    {
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.1", "{girl}:其实我.."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.2",
                    "{girl}:我也不知道我是怎样想的..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.3",
                    "{girl}:虽然..我对{name}同学,影响不是太坏.."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.4", "{name}:没..没关系..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.5",
                    "{girl}:不过..我们还是可以继续了解一下对方的..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_get_to_know_each_other.6",
                    "{name}:这么说..你愿意和我继续交往了..我真是太高兴了..."));
            // Outcome 3 is the only one that leads to the marriage ending.
            goTo(w, Scene::MarriageEnding);
        }},
    });

// Outcome 4: too sudden.
const SceneTable tooSudden = confession(
    "TooSudden", Scene::TooSudden, Opening::SaysItStraight,
    {
        {[](MainWindow& w) {
            w.say(T("confession.too_sudden.1", "{girl}:你这样说实在太突然了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.too_sudden.2", "{girl}:我想我们还没有太了解对方,我看..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.too_sudden.3", "{name}:是..是这样吗..不过..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.too_sudden.4", "{girl}:我想..{name}同学,应该有更大的理想才对..."));
        }},
        {fallsSilentThenBreakUp},
    });

// Outcome 5: let us stay friends.
const SceneTable letUsStayFriends = confession(
    "LetUsStayFriends", Scene::LetUsStayFriends, Opening::SaysItStraight,
    {
        {[](MainWindow& w) { w.say(T("confession.let_us_stay_friends.1", "{girl}:哦?")); }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_stay_friends.2", "{girl}:{name}同学,一直喜欢着我吗?"));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_stay_friends.3",
                    "{girl}:虽然我也对{name}同学也挺有好感,不过..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_stay_friends.4", "{girl}:不过..我们..我们..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.let_us_stay_friends.5", "{girl}:我看我们还做好朋友比较好一点..."));
        }},
        {fallsSilentThenBreakUp},
    });

// Outcome 6: she has a boyfriend.
const SceneTable sheHasABoyfriend = confession(
    "SheHasABoyfriend", Scene::SheHasABoyfriend, Opening::SaysItStraight,
    {
        {[](MainWindow& w) {
            w.say(T("confession.she_has_a_boyfriend.1", "{girl}:{name}同学,你不要自作多情了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_has_a_boyfriend.2", "{girl}:我对你没有什么好感..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_has_a_boyfriend.3", "{girl}:我早有自己喜欢的男友了!"));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_has_a_boyfriend.4", "{name}:真是..真是这样吗?"));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.she_has_a_boyfriend.5", "{girl}:好吧..我先走了..."));
        }},
        {fallsSilentThenLifeAlone},
    });

// Outcome 7: outright refusal.
const SceneTable outrightRefusal = confession(
    "OutrightRefusal", Scene::OutrightRefusal, Opening::SaysItStraight,
    {
        {[](MainWindow& w) {
            w.say(T("confession.outright_refusal.1", "{girl}:算了吧,{name}同学,你以为你是谁..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.outright_refusal.2", "{girl}:简直是白日做梦,你不要胡思乱想了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.outright_refusal.3", "{girl}:我跟你根本不配嘛..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.outright_refusal.4", "{name}:但..但是..我一直喜欢着..."));
        }},
        {[](MainWindow& w) {
            w.say(T("confession.outright_refusal.5", "{girl}:好了,你不用说了,我先走了..."));
        }},
        {fallsSilentThenLifeAlone},
    });

}  // namespace

// Walks the floors from the highest down. For example, finalScore 1500 and favour 80 give 1500 +
// 800 = 2300, which is above 2200, so the class is 2. Any total of 800 or less, negative ones
// included, gives 7.
int outcomeClassForTotal(long long total)
{
    for (const ClassFloor& floor : classFloors)
        if (total > floor.above)
            return floor.outcome;
    return lowestClass;
}

// openDateScene relies on the empty result for a class outside 1 to 7, such as 0, to go on with
// the ordinary date talk instead of a confession.
std::optional<SceneEntry> confessionScene(int outcomeClass)
{
    if (outcomeClass < 1 || outcomeClass > static_cast<int>(confessionScenes.size()))
        return std::nullopt;
    // Classes count from 1 and the array from 0: class 4 reads index 3, TooSudden.
    return confessionScenes[static_cast<std::size_t>(outcomeClass - 1)];
}

// Must run after the school years have set finalScore. Its result only takes effect through the
// outcomeClass it stores.
void decideConfession(MainWindow& w)
{
    GameState& s = w.state;
    // Only an upper cap, so favour adds at most 1000 points. A negative favour still lowers the
    // total by ten times its value.
    if (s.favour > 100)
        s.favour = 100;
    // Wide arithmetic: a favour set far below zero must not overflow.
    const long long total =
        static_cast<long long>(s.finalScore) + static_cast<long long>(s.favour) * 10;
    // Must be stored before openDateScene, which reads outcomeClass to choose between the
    // confession scene and the ordinary date talk.
    s.outcomeClass = outcomeClassForTotal(total);
    // The backdrop, her portrait, and the scene of the outcome.
    openDateScene(w);
}

// Registers the final call and all seven outcome scenes. An outcome scene left out here could not
// be reached from openDateScene.
void addConfession(MainWindowHandlers& handlers)
{
    handlers.scenes.add(finalCall);
    handlers.scenes.add(sheLovesHimToo);
    handlers.scenes.add(sheReturnsHisFeelings);
    handlers.scenes.add(letUsGetToKnowEachOther);
    handlers.scenes.add(tooSudden);
    handlers.scenes.add(letUsStayFriends);
    handlers.scenes.add(sheHasABoyfriend);
    handlers.scenes.add(outrightRefusal);
}

}  // namespace kite
