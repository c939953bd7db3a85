// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/shop.hpp"

#include "core/girls.hpp"
#include "core/main_window.hpp"

#include <vector>

namespace kite {

namespace {

void enterShop(MainWindow& w)
{
    if (tooTiredToGo(w, 30, T("shop.too_tired", "已经很累了,先休息一下再说!")))
        return;
    GameState& s = w.state;
    s.stamina -= w.draw(10, 20);
    ++s.shopVisits;
    // Drawn on the meeting visit too, so a visit always takes the same draws.
    s.medicinePrice = w.draw(100, 50);
    MainWindow::show(w.Image10);
    for (Control* c : {&w.Command2, &w.Command3, &w.Command1, &w.Command4, &w.Command6, &w.Command7,
                       &w.Command8, &w.Command9, &w.Command10, &w.Command11, &w.Command5})
        MainWindow::disable(*c);
    if (s.shopVisits == 5) {
        // From 50 on the count never meets 5 again: she is met once a game.
        s.shopVisits = 50;
        w.say(T("shop.enter_shop.1", "来到商店."));
        goTo(w, Scene::MeetingChenPei);
        MainWindow::enable(w.Command17);
        return;
    }
    MainWindow::disable(w.Frame1);
    w.say(
        Tn("shop.enter_shop.2",
           "欢迎你光临商店,这里有药品出售,每份单价: {medicinePrice} 元\r\n具有强效增强体力的功能,你是否要购买药品?\r\n你现有金钱数:{money} 元 现有药品数:{medicine}个\r\n(单击右方<是>或<否>选项,再单击<继续>按钮来决定!)",
           "medicine"),
        {number("medicinePrice", s.medicinePrice), number("money", s.money),
         number("medicine", s.medicine)});
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
    MainWindow::enable(w.Command17);
    goTo(w, Scene::ShopAnswer);
}

// Only 是 buys; 否 or no choice at all is a refusal.
void answerOffer(MainWindow& w)
{
    GameState& s = w.state;
    if (w.Option1.value && s.money - s.medicinePrice >= 0) {
        w.say(T("shop.answer_offer.1", "好的!一份药品请拿好,欢迎下次再来!"));
        ++s.medicine;
        s.money -= s.medicinePrice;
    } else if (w.Option1.value) {
        w.say(T("shop.answer_offer.2", "钱都没有带够,就想买东西,你做梦阿,快给我出去!!"));
    } else {
        w.say(T("shop.answer_offer.3", "什么?不要吗?那你到这里来干什么?出去出去!!"));
    }
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
    goTo(w, Scene::ShopFarewell);
}

void leaveShop(MainWindow& w)
{
    w.say(T("shop.leave_shop", "忙了一天了,先回去休息吧!"));
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Command1);
}

void partWithChenPei(MainWindow& w)
{
    partAfterFirstMeeting(w, T("shop.pei_farewell", "佩:那我先走了.谢谢你!"), w.Image21, 1);
}

const std::vector<SceneTable> shopScenes = {
    {"ShopAnswer", Scene::ShopAnswer, {{answerOffer}}},
    {"ShopFarewell", Scene::ShopFarewell, {{leaveShop}}},
};

const SceneTable meetingChenPei = {
    "MeetingChenPei",
    Scene::MeetingChenPei,
    {
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.1", "(点击右方<继续>按钮!)")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.2", "{name}:今天商店的人可真多呀!"));
        }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.3", "{name}:看看有什么可以买的?!")); }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.4", "女生:哇~~")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.5", "女生:啊~~不好了,有人偷钱包..."));
        }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.6", "{name}:嗯?!!")); }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.7", "{name}:看你往哪里跑!!")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.8", "霹雳啪啦...乒乒乓乓...扑哧扑哧...哇~~~啊~~~"));
        }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.9", "......")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.10", "{name}:小姐,你..你的钱包...(扑哧..倒下去了!)"));
            MainWindow::show(w.Image21);
        }},
        // "?\?" keeps the compiler from reading a trigraph in "??!".
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.11", "女生:你..你没事吧?\?!!")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.12", "{name}:没..没事...(这么快就醒过来了?!)"));
        }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.13", "{name}:不..不过还是让那小偷跑了..."));
        }},
        {[](MainWindow& w) { w.say(T("shop.meeting_chen_pei.14", "女生:没关系,谢谢你!")); }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.15",
                    "女生:我叫 陈佩,是XX中学的,下次我一定来感谢你(得到佩的电话号码)!"));
        }},
        {[](MainWindow& w) {
            w.say(T("shop.meeting_chen_pei.16", "{name}:噢?!竟和我是一所学校的!!"));
        }},
        {partWithChenPei},
    }};

}  // namespace

void addShop(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command2", enterShop);
    for (const SceneTable& scene : shopScenes)
        handlers.scenes.add(scene);
    handlers.scenes.add(meetingChenPei);
}

}  // namespace kite
