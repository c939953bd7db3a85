// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/run_away.hpp"

#include "core/calendar.hpp"
#include "core/girls.hpp"
#include "core/main_window.hpp"
#include "outings/street_fight.hpp"

#include <vector>

namespace kite {

namespace {

// Timer6 ticks each second, so the road lasts 11 ticks. That is 11 game days, and the figure walks
// 11 × 100 = 1100 twips left, from 4800 to 3700.
constexpr int roadDays = 11;
constexpr int walkPerDay = 100;  // twips to the left

// Checks stamina first, then martial, and each refusal changes nothing; a hero with 20 stamina and
// 5 martial hears only the stamina line.
void askToRunAway(MainWindow& w)
{
    GameState& s = w.state;
    if (s.stamina < 30) {
        w.say(T("run_away.ask_to_run_away.1", "不行,不行...这样出去等于送死嘛,先休息一下再说!"));
        return;
    }
    if (s.martial < 10) {
        w.say(T("run_away.ask_to_run_away.2", "武力这么差,你可知道江湖险恶,先提高些再说!"));
        return;
    }
    // From here the room is closed and only Continue leads on, until answerRunAway decides.
    MainWindow::disable(w.Command11);
    MainWindow::enable(w.Command17);
    // Every fight must begin with both turn counters at 0; a won fight
    // leaves the hero's at 4.
    s.heroAttackTick = 0;
    s.enemyAttackTick = 0;
    w.say(T(
        "run_away.ask_to_run_away.3",
        "真的打算离家出走吗?要知道江湖险恶,你这一走前途未卜,你可要考虑清楚阿!\r\n你全都准备好了吗?\r\n(单击右方<是>或<否>再单击<继续>按钮来决定!)"));
    // Step 300 comes next, so the following press of Continue runs answerRunAway.
    goTo(w, Scene::RunAwayAnswer);
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
    MainWindow::disable(w.Picture1);
    MainWindow::disable(w.outingButtons());
}

// Only 是 sets out; 否 or no choice at all stays home.
void answerRunAway(MainWindow& w)
{
    if (w.Option1.value) {
        w.say(T("run_away.answer_run_away.1", "出发!出发!终于可以过无拘无束的生活了,哈..."));
        MainWindow::disable(w.Option1);
        MainWindow::disable(w.Option2);
        goTo(w, Scene::SettingOut);
        return;
    }
    // Reopens exactly what askToRunAway closed, leaving stamina and martial untouched.
    w.say(T("run_away.answer_run_away.2", "江湖险恶...万一有什么三长两短...等等再说..."));
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
    MainWindow::enable(w.Picture1);
    MainWindow::enable(w.outingButtons());
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Command11);
}

// Picked at step 350: two won fights send that run to meetYueru, otherwise setOut starts the road.
// Only homeAfterVictory raises streetWins.
bool yueruAhead(const GameState& s)
{
    return s.streetWins == 2;
}

void meetYueru(MainWindow& w)
{
    // From 50 on the count never meets 2 again: she is met once a game.
    w.state.streetWins = 50;
    // No Timer6 and no thugs on this run; Continue stays open from askToRunAway, so the next press
    // starts the meeting at 1450.
    w.say(T("run_away.meet_yueru", "单击右方<继续>按钮继续!"));
    goTo(w, Scene::MeetingYueru);
    MainWindow::show(w.Image11);
}

void setOut(MainWindow& w)
{
    MainWindow::show(w.Image11);
    MainWindow::show(w.Image12);
    w.say(T("run_away.set_out",
            "没想到外面的世界一点也不精彩,这么荒凉!我已经三天没有吃饭了,这往后的日子可咋过呀..."));
    // Continue is closed while Timer6 walks; walkOneDay opens it again after the last day.
    MainWindow::disable(w.Command17);
    w.Timer6.setTimerEnabled(true);
    w.Timer6.setInterval(1000);
}

// One tick of Timer6 is one day on the road.
void walkOneDay(MainWindow& w)
{
    GameState& s = w.state;
    ++s.runawayDays;
    advanceDays(w, 1);
    // Each day shifts Image12 left, so its place shows how far the road has gone.
    w.Image12.rect.left -= walkPerDay;
    // On the eleventh tick runawayDays reaches 11. It is reset for the next run, the timer stops
    // and step 400 waits for Continue.
    if (s.runawayDays >= roadDays) {
        s.runawayDays = 0;
        w.Timer6.setTimerEnabled(false);
        goTo(w, Scene::Thugs);
        MainWindow::enable(w.Command17);
        w.say(T("run_away.walk_one_day", "(请单击右方<继续>按钮继续!)"));
    }
}

// Step 404: shows the three numbers the fight will use and opens the options for step 405.
void askFightOrFlee(MainWindow& w)
{
    const GameState& s = w.state;
    w.say(
        Tn("run_away.ask_fight_or_flee",
           "你现在的体力:{stamina} 武力:{martial} 药品数:{medicine} 个\r\n你决定战斗吗?\r\n(单击右方<是>或<否>再单击<继续>按钮来决定)\r\n(单击<否>将逃跑,你会失去部分金钱,部分能力值下降!)",
           "medicine"),
        {number("stamina", s.stamina), number("martial", s.martial),
         number("medicine", s.medicine)});
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
}

// Only 否 flees: the step stays, so the next press plays the way home (406).
// 是 or no choice at all fights.
void answerFightOrFlee(MainWindow& w)
{
    if (w.Option2.value) {
        w.say(
            T("run_away.answer_fight_or_flee.1", "若是和他们打起来吹亏得可能是我,还是逃为上策..."));
        MainWindow::disable(w.Option1);
        MainWindow::disable(w.Option2);
        return;
    }
    w.say(T(
        "run_away.answer_fight_or_flee.2",
        "一不作二不休,跟他们拚了,反正我也已经快不行了,搞不好若能打败他们我还能赚一票!哈...哈..."));
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
    // Leaves the road table for the exchange; the way back is Spoils (500) or HomeAfterDefeat
    // (510), chosen by the fight's turns.
    goTo(w, Scene::FightExchange);
    // Each accepted fight resets the thugs to 100 stamina; the hero's is whatever he brought.
    w.state.enemyStamina = 100;
}

// What every way home shares: the outings back, the line, Continue off.
void arriveHome(MainWindow& w)
{
    MainWindow::enable(w.outingButtons());
    MainWindow::enable(w.Command11);
    w.say(T("run_away.arrive_home", "终于到家了,做些什么呢?"));
    MainWindow::disable(w.Command17);
}

// The ways home bring the hero straight into his room, without 回家.
void homeAfterFlight(MainWindow& w)
{
    GameState& s = w.state;
    // 4800 again, after the walk's 1100 twips.
    w.Image12.rect.left = heroFigureHomeLeft;
    arriveHome(w);
    for (Control* c : {&w.Image18, &w.Image12, &w.Image11, &w.Image15})
        MainWindow::hide(*c);
    // Fleeing costs a draw of charm, leaves 1 stamina and adds no win to streetWins.
    s.charm -= w.draw(10, 10);
    s.stamina = 1;
    MainWindow::enable(w.Picture1);
}

// Step 500, only reached through winFight: both maturity and money rise by a draw.
void collectSpoils(MainWindow& w)
{
    GameState& s = w.state;
    w.say(T("run_away.collect_spoils", "赶快回家吧!"));
    s.maturity += w.draw(10, 10);
    s.money += w.draw(30, 5);
}

void homeAfterVictory(MainWindow& w)
{
    MainWindow::hide(w.Image11);
    MainWindow::hide(w.Image12);
    arriveHome(w);
    MainWindow::enable(w.Picture1);
    // Only here does streetWins rise, so fleeing or losing never brings Yueru closer.
    ++w.state.streetWins;
}

void homeAfterDefeat(MainWindow& w)
{
    MainWindow::hide(w.Image12);
    MainWindow::hide(w.Image11);
    arriveHome(w);
    MainWindow::enable(w.Picture1);
    // The defeat left stamina at 0 or below; it is set to 1 on arrival.
    w.state.stamina = 1;
}

void partWithYueru(MainWindow& w)
{
    // Two, not one: with the other three first meetings the score reaches 5.
    partAfterFirstMeeting(w, T("run_away.yueru_farewell", "月如:再见!"), w.Image22, 2);
    // The meeting replaces the road, so none of the ways home runs to reopen the Picture1 that
    // askToRunAway closed.
    MainWindow::enable(w.Picture1);
}

// Thugs is seven steps, 400 to 406: four lines, the question, the answer, then the way home after
// fleeing, which a fight skips by leaving for FightExchange. Spoils plays 500 and 501,
// HomeAfterDefeat 510 to 512.
const std::vector<SceneTable> road = {
    {"RunAwayAnswer", Scene::RunAwayAnswer, {{answerRunAway}}},
    {"SettingOut", Scene::SettingOut, {{yueruAhead, meetYueru, setOut}}},
    {"Thugs",
     Scene::Thugs,
     {
         {[](MainWindow& w) { w.say(T("run_away.thugs.1", "嗨!小子,有钱有表交出来!!")); }},
         {[](MainWindow& w) { w.say(T("run_away.thugs.2", "{name}:??")); }},
         {[](MainWindow& w) {
             w.say(T("run_away.thugs.3", "不良少年:你小子听到没有?我在跟你讲话呢!"));
         }},
         {[](MainWindow& w) {
             w.say(T("run_away.thugs.4", "{name}:今天怎么这么倒霉,惨了惨了..."));
             // The thugs' figure Image15 appears here and stays through the fight; winFight, the
             // flight home or the defeat's step 511 hides it.
             MainWindow::show(w.Image15);
         }},
         {askFightOrFlee},
         {answerFightOrFlee},
         {homeAfterFlight},
     }},
    {"Spoils", Scene::Spoils, {{collectSpoils}, {homeAfterVictory}}},
    {"HomeAfterDefeat",
     Scene::HomeAfterDefeat,
     {
         {[](MainWindow& w) {
             w.say(T("run_away.home_after_defeat.1", "大哥...你要什么你就拿去吧..."));
         }},
         {[](MainWindow& w) {
             w.say(T("run_away.home_after_defeat.2", "我为什么这么倒霉?!哎...赶快回去吧..."));
             MainWindow::hide(w.Image15);
         }},
         {homeAfterDefeat},
     }},
};

// Seventeen steps, 1450 to 1466; Image22 appears at 1460 and goes to partAfterFirstMeeting at the
// last step.
const SceneTable meetingYueru = {
    "MeetingYueru",
    Scene::MeetingYueru,
    {
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.1", "{name}:离家出走一点也不好玩."));
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.2", "{name}:嗯?!前面发生什么事了?"));
        }},
        {[](MainWindow& w) {
            w.say(
                T("run_away.meeting_yueru.3", "{name}:好像..不良少年又在干坏事了,欺负人家小女孩!"));
        }},
        {[](MainWindow& w) { w.say(T("run_away.meeting_yueru.4", "{name}:喂!你们干什么?")); }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.5", "不良少年:小子你不要多管闲事!"));
        }},
        {[](MainWindow& w) { w.say(T("run_away.meeting_yueru.6", "女生:他们敲诈我,快帮帮我!")); }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.7",
                    "{name}:又是敲诈,我每次离家出走都要被敲诈,这次绝不绕你们!"));
        }},
        {[](MainWindow& w) { w.say(T("run_away.meeting_yueru.8", "不良少年:欠扁!给我上...")); }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.9", "哐嘡哐嘡...扑哧扑哧...噢~哇!!"));
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.10",
                    "不良少年:这次算你命大,下次有你好看...哎哟..好痛好痛..."));
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.11", "女生:谢谢你.."));
            MainWindow::show(w.Image22);
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.12", "{name}:没关系,这些家伙老被我扁了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.13", "女生:我叫 林月如,这次真太感激你了,若不是你..."));
        }},
        {[](MainWindow& w) {
            w.say(T("run_away.meeting_yueru.14", "{name}:我叫{name}.在XX上学..."));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "run_away.meeting_yueru.15",
                "月如:是吗?真巧我和你同校,我是XX班的,有空过来玩,我要好好谢谢你呢!(得到月如的电话号码)"));
        }},
        {[](MainWindow& w) { w.say(T("run_away.meeting_yueru.16", "{name}:好的!")); }},
        {partWithYueru},
    }};

}  // namespace

void addRunAway(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command11", askToRunAway);
    // Timer6's ticks call walkOneDay; only setOut turns it on.
    handlers.ticks.emplace("Timer6", walkOneDay);
    for (const SceneTable& scene : road)
        handlers.scenes.add(scene);
    handlers.scenes.add(meetingYueru);
}

}  // namespace kite
