// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/dates.hpp"

#include "core/girls.hpp"
#include "core/main_window.hpp"
#include "romance/confession.hpp"
#include "romance/telephone.hpp"

#include <vector>

namespace kite {

namespace {

// Undoes the enable at the date's question, so the answer buttons cannot be clicked once the reply
// has been played.
void endQuestion(MainWindow& w)
{
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
}

// The answer to the question of step 711 is not read: the roll decides.
void sheLooksUpset(MainWindow& w)
{
    w.say(T("dates.she_looks_upset", "{name}:嗯?!{girl}同学好像不太高兴的样子!*_*"));
    // The drawn amount lowers favour. Nothing here keeps favour from going below zero.
    w.state.favour -= w.draw(2, 1);
    endQuestion(w);
}

void sheLooksHappy(MainWindow& w)
{
    w.say(T("dates.she_looks_happy", "{name}:噢?!{girl}同学好像很开心的样子!^0^"));
    w.state.favour += w.draw(3, 2);
    endQuestion(w);
}

bool sheIsUpset(const GameState& s)
{
    // walkHomeRoll is drawn as the question is asked. The following scene line plays sheLooksUpset
    // when this holds and sheLooksHappy otherwise, whatever button was pressed.
    return s.walkHomeRoll == 1;
}

void arriveHome(MainWindow& w)
{
    w.say(T("dates.arrive_home", "(终于到家了,打算做什么呢?)"));
    // The walk home costs stamina, lowered by the drawn amount.
    w.state.stamina -= w.draw(10, 20);
    endDateScene(w);
}

void greetAtTheDate(MainWindow& w)
{
    w.say(T("dates.greet_at_the_date", "{girl}:hi!"));
    // After the greeting this picks what comes next: the date talk, or, when outcomeClass is set,
    // the confession scene.
    openDateScene(w);
}

// Her greeting; the talk follows, or after a confession its scene.
const SceneTable date = {"Date", Scene::Date, {{greetAtTheDate}}};

const SceneTable dateTalk = {
    "DateTalk",
    Scene::DateTalk,
    {
        {[](MainWindow& w) { w.say(T("dates.date_talk.1", "{name}:{girl}你..你好...")); }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.2", "{girl}:{name}同学,叫我出来有什么事吗?"));
        }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.3", "{name}:我..我只是想和{girl}同学..."));
        }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.4", "{name}:聊..聊天..希望你不会介意..."));
        }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.5", "{girl}:没关系,我也真巧没事的,还闲着无聊呢!"));
        }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.6", "{name}:({girl}同学真是越来越可爱了...)"));
        }},
        {[](MainWindow& w) { w.say(T("dates.date_talk.7", "{girl}:{name}同学,你怎么了?")); }},
        {[](MainWindow& w) { w.say(T("dates.date_talk.8", "{name}:噢!没..没什么...")); }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.9", "(就这样和{girl}同学一直聊了这些事...)"));
        }},
        {[](MainWindow& w) {
            w.say(T("dates.date_talk.10", "{girl}:时间差不多了,我想我也该回家了."));
        }},
        {[](MainWindow& w) {
            w.say(T(
                "dates.date_talk.11",
                "(愿意送{girl}同学一起回家,还是不送呢?)\r\n(单击右方<是>/<否>按钮再按<继续>来决定.)"));
            MainWindow::enable(w.Option1);
            MainWindow::enable(w.Option2);
            // Stored in the state rather than kept locally, so the next line, played on a later
            // Continue, can read it.
            w.state.walkHomeRoll = w.draw(2, 0);
        }},
        {sheIsUpset, sheLooksUpset, sheLooksHappy},
        {arriveHome},
    }};

}  // namespace

void openDateScene(MainWindow& w)
{
    GameState& s = w.state;
    // Kept in the state. A roll of 1 shows Image30, 2 shows Image31, and any other value shows
    // Image32.
    s.dateSceneRoll = w.draw(3, 1);
    if (s.dateSceneRoll == 1)
        MainWindow::show(w.Image30);
    else if (s.dateSceneRoll == 2)
        MainWindow::show(w.Image31);
    else
        MainWindow::show(w.Image32);
    // An index outside 1 to 5 gives no girl, and then no portrait is shown; the scene still goes
    // on.
    if (const Girl* girl = girlByIndex(s.calledGirl))
        MainWindow::show(w.*girl->portrait);
    // After a confession its scene follows; an ordinary date goes on.
    goTo(w, confessionScene(s.outcomeClass).value_or(Scene::DateTalk));
}

// Registers the date's greeting and its talk.
void addDates(MainWindowHandlers& handlers)
{
    handlers.scenes.add(date);
    handlers.scenes.add(dateTalk);
}

}  // namespace kite
