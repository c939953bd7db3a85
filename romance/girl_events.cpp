// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/girl_events.hpp"

#include "core/girls.hpp"
#include "core/main_window.hpp"

#include <string_view>
#include <vector>

namespace kite {

namespace {

// The room closes on a sound at the door or on the phone; Continue plays the rest.
void openGirlEvent(MainWindow& w, const Template& sound, SceneEntry scene)
{
    MainWindow::disable(w.Picture1);
    w.say(sound);
    MainWindow::enable(w.Command17);
    MainWindow::disable(w.Command11);
    goTo(w, scene);
}

void endVisit(MainWindow& w)
{
    w.say(T("girl_events.end_visit", "(就这样,{name}和{girl}一起玩了一个很愉快的一天...)"));
    endGirlEvent(w);
    w.state.favour += w.draw(2, 1);
}

const SceneTable doorbellVisit = {
    "DoorbellVisit",
    Scene::DoorbellVisit,
    {
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.1", "嗯?这个时候有谁会来呢?")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.doorbell_visit.2", "啊...是..是.."));
            pickEventGirl(w);
        }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.3", "{girl}:hi!")); }},
        // The hero's greeting: her name, no colon.
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.4", "{girl}同学,你..你好...")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.doorbell_visit.5", "{girl}:{name}同学,你有空吗?"));
        }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.6", "有..有空")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.doorbell_visit.7", "{girl}:那..那你能陪我出去玩吗?"));
        }},
        // "?\?" keeps the compiler from reading a trigraph in "??!".
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.8", "那当然..?\?!!")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.doorbell_visit.9",
                    "(稍稍摆点男子汉的架子,不能让她觉得我太随便才好.)"));
        }},
        {[](MainWindow& w) {
            w.say(T("girl_events.doorbell_visit.10",
                    "让..让我想想...(作者:这种违心的举动都做得出,真丢脸啊!)"));
        }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.11", "{girl}:若不方便的话..")); }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.12", "没..我没事的..")); }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.13", "{girl}:那我们走吧.")); }},
        {[](MainWindow& w) { w.say(T("girl_events.doorbell_visit.14", "好..好吧!")); }},
        {endVisit},
    }};

const SceneTable incomingCall = {
    "IncomingCall",
    Scene::IncomingCall,
    {
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.1", "电话铃响了,谁的电话呢?")); }},
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.2", "喂!我是{name}.")); }},
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.3", "{girl}:hi,是我!")); }},
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.4", "是..是{girl}同学.")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.incoming_call.5",
                    "{girl}:我这里有一些习题不会做,你能过来帮我看看吗?"));
        }},
        {[](MainWindow& w) {
            w.say(T("girl_events.incoming_call.6",
                    "(哦?\?!!不知道她是真的不会做还是对我有点意思呢?!哈..说不定..哈.."));
        }},
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.7", "{girl}:喂?你怎么了?")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.incoming_call.8", "噢!没..没什么..(作者:又开始自作多情了!)"));
        }},
        {[](MainWindow& w) { w.say(T("girl_events.incoming_call.9", "我..我这就过来..bye!")); }},
        {[](MainWindow& w) {
            w.say(T("girl_events.incoming_call.10", "(就这样,{name}兴高采烈的往{girl}家去了...)"));
        }},
        {[](MainWindow& w) {
            w.say(T("girl_events.incoming_call.11", "(不过,回来后好像也并不怎么开心...)"));
            endGirlEvent(w);
        }},
    }};

}  // namespace

void startDoorbellVisit(MainWindow& w)
{
    openGirlEvent(w, T("girl_events.doorbell", "叮咚.."), Scene::DoorbellVisit);
}

void startIncomingCall(MainWindow& w)
{
    openGirlEvent(w, T("girl_events.phone_rings", "嘟...嘟..."), Scene::IncomingCall);
    // A call shows no portrait.
    w.state.callerGirl = w.draw(5, 1);
    setSceneGirl(w, w.state.callerGirl);
}

void addGirlEvents(MainWindowHandlers& handlers)
{
    handlers.scenes.add(doorbellVisit);
    handlers.scenes.add(incomingCall);
}

}  // namespace kite
