// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/telephone.hpp"

#include "core/calendar.hpp"
#include "core/girls.hpp"
#include "core/main_window.hpp"
#include "romance/confession.hpp"
#include "romance/dates.hpp"

#include <string>
#include <vector>

namespace kite {

namespace {

// A counter at this value or above means the hero has met the girl and
// knows her number.
constexpr int knownFrom = 50;

void pickUpPhone(MainWindow& w)
{
    const GameState& s = w.state;
    if (s.stamina < 30) {
        w.say(T("telephone.pick_up_phone.1", "太累了!休息一下再说吧!"));
        return;
    }
    MainWindow::show(w.Picture2);
    w.say(T("telephone.pick_up_phone.2", "给谁打电话呢?"));
    // 灵儿 is always listed; a name once shown is never hidden here again.
    if (s.schoolVisits >= knownFrom)
        MainWindow::show(w.Image26);
    if (s.jobVisits >= knownFrom)
        MainWindow::show(w.Image29);
    if (s.shopVisits >= knownFrom)
        MainWindow::show(w.Image28);
    if (s.streetWins >= knownFrom)
        MainWindow::show(w.Image27);
    MainWindow::disable(w.roomObjects());
    // The calendar and the wall portrait stay as they are.
    MainWindow::disable(w.outingButtons());
    MainWindow::disable(w.Command11);
}

void closeList(MainWindow& w)
{
    MainWindow::hide(w.Picture2);
    MainWindow::enable(w.roomObjects());
    // Whatever their state before: after the school years this opens the
    // outings again, while the next call stays the confession.
    MainWindow::enable(w.outingButtons());
    MainWindow::enable(w.Command11);
    w.say(T("telephone.close_list", "现在干什么呢?"));
}

// The room objects and the outings stay disabled for the whole call.
template <int index>
void dial(MainWindow& w)
{
    const Girl& girl = *girlByIndex(index);
    MainWindow::hide(w.Picture2);
    w.say(T("telephone.dial", "好吧!就给{girl}打电话."), {term("girl", girl.name)});
    MainWindow::enable(w.Command17);
    goTo(w, Scene::Call);
    w.state.girlName = girl.name.source;
    w.state.calledGirl = index;
}

void hangUp(MainWindow& w)
{
    w.say(T("telephone.hang_up", "嘟..嘟.."));
    w.state.charm -= w.draw(5, 2);
    endDateScene(w);
}

// Once the school years are over, the next call is the confession.
bool finalCallDue(const GameState& s)
{
    return s.confessionPhase == 1;
}

// Two times in three she accepts, whoever she is, and the date begins.
bool sheAccepts(const GameState& s)
{
    return s.dateAnswerRoll >= 1;
}

const SceneTable call = {
    "Call",
    Scene::Call,
    {
        {finalCallDue, connectFinalCall,
         [](MainWindow& w) { w.say(T("telephone.call.1", "嘟...嘟...")); }},
        {[](MainWindow& w) { w.say(T("telephone.call.2", "{girl}:喂!")); }},
        {[](MainWindow& w) { w.say(T("telephone.call.3", "hi!是..是我...")); }},
        {[](MainWindow& w) {
            w.say(T("telephone.call.4", "{girl}:哦?!是 {name}同学,找我有事吗?"));
        }},
        {[](MainWindow& w) { w.say(T("telephone.call.5", "没..没什么事..我想问你有空吗?")); }},
        {[](MainWindow& w) { w.say(T("telephone.call.6", "我..我想约你出去玩!")); }},
        {[](MainWindow& w) {
            w.say(T("telephone.call.7", "{girl}:是这样嘛,让我想想..."));
            w.state.dateAnswerRoll = w.draw(3, 0);
        }},
        {sheAccepts,
         [](MainWindow& w) {
             w.say(T("telephone.call.8", "{girl}:好吧!你等我哟!(咔嚓!)"));
             goTo(w, Scene::Date);
         },
         [](MainWindow& w) { w.say(T("telephone.call.9", "{girl}:对不起!我已经有约了,下次吧!")); }},
        {[](MainWindow& w) { w.say(T("telephone.call.10", "是这样阿...那..那就下次吧...")); }},
        {[](MainWindow& w) { w.say(T("telephone.call.11", "{girl}:嗯!再见!")); }},
        {hangUp},
    }};

}  // namespace

void endDateScene(MainWindow& w)
{
    MainWindow::enable(w.roomObjects());
    MainWindow::enable(w.outingButtons());
    // 离家出走 stays off until the next ordinary return home.
    MainWindow::disable(w.Command17);
    MainWindow::hide(w.portraits());
    MainWindow::hide(w.dateBackdrops());
    if (w.state.maturity < 0)
        w.state.maturity = 0;
    advanceDays(w, w.draw(3, 2));
}

void connectFinalCall(MainWindow& w)
{
    MainWindow::hide(w.Picture2);
    MainWindow::disable(w.Picture1);
    w.say(T("telephone.connect_final_call", "嘟..嘟..."));
    goTo(w, Scene::FinalCall);
}

void addTelephone(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Image4", pickUpPhone);
    handlers.clicks.emplace("Image24", closeList);
    handlers.clicks.emplace("Image25", dial<1>);
    handlers.clicks.emplace("Image26", dial<2>);
    handlers.clicks.emplace("Image27", dial<3>);
    handlers.clicks.emplace("Image28", dial<4>);
    handlers.clicks.emplace("Image29", dial<5>);
    handlers.scenes.add(call);
}

}  // namespace kite
