// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/encounters.hpp"

#include "core/first_meeting.hpp"
#include "core/main_window.hpp"
#include "romance/girl_events.hpp"
#include "school/school_visit.hpp"

#include <string_view>
#include <vector>

namespace kite {

namespace {

void partWithChunli(MainWindow& w)
{
    partAfterFirstMeeting(w, w.hero(":bye!"), w.Image19, 1);
}

const std::vector<SceneBranch> meetingChunli = {
    {1300, nullptr, [](MainWindow& w) { w.say("(点击右方<继续>按钮!)"); }},
    {1301, nullptr,
     [](MainWindow& w) { w.say(w.hero(":今天心情不错,不过,一看见老师那张考试脸可就...")); }},
    {1302, nullptr, [](MainWindow& w) { w.say("碰!!哗啦..."); }},
    {1303, nullptr, [](MainWindow& w) { w.say("......"); }},
    {1304, nullptr,
     [](MainWindow& w) {
         w.say("女生:阿..对..对不起!");
         MainWindow::show(w.Image19);
     }},
    // "?\?" keeps the compiler from reading a trigraph in "??!".
    {1305, nullptr, [](MainWindow& w) { w.say(w.hero(":嗯?\?!!")); }},
    {1306, nullptr, [](MainWindow& w) { w.say("女生:对不起!一不小心把书撒了..."); }},
    {1307, nullptr,
     [](MainWindow& w) {
         w.say(w.hero(":没..没关系,你要当心(一边帮忙捡书,一边说...),来,我帮你送过去!"));
     }},
    {1308, nullptr, [](MainWindow& w) { w.say("女生:谢谢你!"); }},
    {1309, nullptr, [](MainWindow& w) { w.say("(就这样,帮这位女生把书送过去...)"); }},
    {1310, nullptr,
     [](MainWindow& w) { w.say(w.hero(":我叫") + w.state.playerName + ",在xx班的,你呢?"); }},
    {1311, nullptr,
     [](MainWindow& w) { w.say("女生:我叫 春丽,在xx班.就在你隔壁!谢谢你帮我的忙!"); }},
    {1312, nullptr, [](MainWindow& w) { w.say(w.hero(":没什么的...")); }},
    {1313, nullptr, [](MainWindow& w) { w.say("丽:有空来找我好了,bye!(得到丽的电话号码!)"); }},
    {1314, nullptr, partWithChunli},
};

// A refusal costs the hero some of his maturity, with no floor here.
void refused(MainWindow& w, std::string_view answer)
{
    w.say(w.girl(answer));
    w.state.maturity -= w.draw(5, 1);
}

void arriveTogether(MainWindow& w)
{
    endGirlEvent(w);
    openCourseChoice(w);
    MainWindow::disable(w.Command3);
    MainWindow::disable(w.Command2);
    MainWindow::disable(w.Command4);
}

bool likedEnoughToWalkWith(const GameState& s)
{
    return s.favour > 40;
}

bool likedEnoughToBeSeenHomeBy(const GameState& s)
{
    return s.favour > 60;
}

const std::vector<SceneBranch> morningEncounter = {
    // Not yet named: the line begins with the colon.
    {1200, nullptr,
     [](MainWindow& w) {
         w.say(":嗯?是" + w.state.playerName + "同学.");
         pickEventGirl(w);
     }},
    {1201, nullptr,
     [](MainWindow& w) { w.say(w.hero(":") + w.state.girlName + "同学你好,真..真巧碰到你.."); }},
    {1202, nullptr, [](MainWindow& w) { w.say(w.girl(":是呀,我家比较远要走很长一段路呢.")); }},
    {1203, nullptr, [](MainWindow& w) { w.say(w.hero(":让..让我陪你一起到学校好嘛?")); }},
    {1204, likedEnoughToWalkWith, [](MainWindow& w) { w.say(w.girl(":好啊,有你陪我当然好喽!")); }},
    {1204, otherwise<likedEnoughToWalkWith>,
     [](MainWindow& w) { refused(w, ":不用了!最近学校里风言风语很多,这样不太好."); }},
    {1205, nullptr, [](MainWindow& w) { w.say(w.hero(":嗯!")); }},
    {1206, nullptr, arriveTogether},
};

void leaveTogether(MainWindow& w)
{
    // The line of step 1216 stays.
    endGirlEvent(w);
    MainWindow::disable(w.outingButtons());
    MainWindow::enable(w.Command1);
}

const std::vector<SceneBranch> afterSchoolEncounter = {
    {1210, nullptr, [](MainWindow& w) { w.say(w.hero(":啊,是..是...")); }},
    {1211, nullptr,
     [](MainWindow& w) {
         pickEventGirl(w);
         w.say(w.girl(":") + w.state.playerName + "同学,一个人回家吗?");
     }},
    {1212, nullptr, [](MainWindow& w) { w.say(w.hero(":是..是呀,放学了总想早些回家...")); }},
    {1213, nullptr, [](MainWindow& w) { w.say(w.girl(":嗯!那我先走喽!")); }},
    {1214, nullptr,
     [](MainWindow& w) { w.say(w.hero(":") + w.state.girlName + "同学,让..让我送你回家吧..."); }},
    {1215, likedEnoughToBeSeenHomeBy,
     [](MainWindow& w) {
         w.say(w.girl(":") + "好啊,有" + w.state.playerName + "同学的话就太好了.");
     }},
    {1215, otherwise<likedEnoughToBeSeenHomeBy>,
     [](MainWindow& w) { refused(w, ":这样做好吗?可能会被别人误会的吧,不用了."); }},
    // Her answer aside, the walk pleases the girls.
    {1216, nullptr,
     [](MainWindow& w) {
         w.say(w.hero(":嗯!"));
         w.state.favour += w.draw(2, 1);
     }},
    {1217, nullptr, leaveTogether},
};

}  // namespace

void addSchoolEncounters(MainWindowHandlers& handlers)
{
    handlers.addScene(meetingChunli);
    handlers.addScene(morningEncounter);
    handlers.addScene(afterSchoolEncounter);
}

}  // namespace kite
