// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/encounters.hpp"

#include "core/girls.hpp"
#include "core/main_window.hpp"
#include "school/school_visit.hpp"

#include <string_view>
#include <vector>

namespace kite {

namespace {

void partWithChunli(MainWindow& w)
{
    partAfterFirstMeeting(w, T("encounters.chunli_farewell", "{name}:bye!"), w.Image19, 1);
}

const SceneTable meetingChunli = {
    "MeetingChunli",
    Scene::MeetingChunli,
    {
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.1", "(点击右方<继续>按钮!)")); }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.2",
                    "{name}:今天心情不错,不过,一看见老师那张考试脸可就..."));
        }},
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.3", "碰!!哗啦...")); }},
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.4", "......")); }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.5", "女生:阿..对..对不起!"));
            MainWindow::show(w.Image19);
        }},
        // "?\?" keeps the compiler from reading a trigraph in "??!".
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.6", "{name}:嗯?\?!!")); }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.7", "女生:对不起!一不小心把书撒了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.8",
                    "{name}:没..没关系,你要当心(一边帮忙捡书,一边说...),来,我帮你送过去!"));
        }},
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.9", "女生:谢谢你!")); }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.10", "(就这样,帮这位女生把书送过去...)"));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.11", "{name}:我叫{name},在xx班的,你呢?"));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.12",
                    "女生:我叫 春丽,在xx班.就在你隔壁!谢谢你帮我的忙!"));
        }},
        {[](MainWindow& w) { w.say(T("encounters.meeting_chunli.13", "{name}:没什么的...")); }},
        {[](MainWindow& w) {
            w.say(T("encounters.meeting_chunli.14", "丽:有空来找我好了,bye!(得到丽的电话号码!)"));
        }},
        {partWithChunli},
    }};

// A refusal costs the hero some of his maturity, with no floor here.
void refused(MainWindow& w, const Template& answer)
{
    w.say(answer);
    w.state.maturity -= w.draw(5, 1);
}

void arriveTogether(MainWindow& w)
{
    endGirlEvent(w);
    openCourseChoice(w);
    MainWindow::disable(w.outingButtons());
}

bool likedEnoughToWalkWith(const GameState& s)
{
    return s.favour > 40;
}

bool likedEnoughToBeSeenHomeBy(const GameState& s)
{
    return s.favour > 60;
}

const SceneTable morningEncounter = {
    "MorningEncounter",
    Scene::MorningEncounter,
    {
        // Not yet named: the line begins with the colon.
        {[](MainWindow& w) {
            w.say(T("encounters.morning_encounter.1", ":嗯?是{name}同学."));
            pickEventGirl(w);
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.morning_encounter.2", "{name}:{girl}同学你好,真..真巧碰到你.."));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.morning_encounter.3", "{girl}:是呀,我家比较远要走很长一段路呢."));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.morning_encounter.4", "{name}:让..让我陪你一起到学校好嘛?"));
        }},
        {likedEnoughToWalkWith,
         [](MainWindow& w) {
             w.say(T("encounters.morning_encounter.5", "{girl}:好啊,有你陪我当然好喽!"));
         },
         [](MainWindow& w) {
             refused(w, T("encounters.morning_refusal",
                          "{girl}:不用了!最近学校里风言风语很多,这样不太好."));
         }},
        {[](MainWindow& w) { w.say(T("encounters.morning_encounter.6", "{name}:嗯!")); }},
        {arriveTogether},
    }};

void leaveTogether(MainWindow& w)
{
    // The walk's last line stays.
    endGirlEvent(w);
    MainWindow::disable(w.outingButtons());
    MainWindow::enable(w.Command1);
}

const SceneTable afterSchoolEncounter = {
    "AfterSchoolEncounter",
    Scene::AfterSchoolEncounter,
    {
        {[](MainWindow& w) {
            w.say(T("encounters.after_school_encounter.1", "{name}:啊,是..是..."));
        }},
        {[](MainWindow& w) {
            pickEventGirl(w);
            w.say(T("encounters.after_school_encounter.2", "{girl}:{name}同学,一个人回家吗?"));
        }},
        {[](MainWindow& w) {
            w.say(
                T("encounters.after_school_encounter.3", "{name}:是..是呀,放学了总想早些回家..."));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.after_school_encounter.4", "{girl}:嗯!那我先走喽!"));
        }},
        {[](MainWindow& w) {
            w.say(T("encounters.after_school_encounter.5",
                    "{name}:{girl}同学,让..让我送你回家吧..."));
        }},
        {likedEnoughToBeSeenHomeBy,
         [](MainWindow& w) {
             w.say(
                 T("encounters.after_school_encounter.6", "{girl}:好啊,有{name}同学的话就太好了."));
         },
         [](MainWindow& w) {
             refused(w, T("encounters.after_school_refusal",
                          "{girl}:这样做好吗?可能会被别人误会的吧,不用了."));
         }},
        // Her answer aside, the walk pleases the girls.
        {[](MainWindow& w) {
            w.say(T("encounters.after_school_encounter.7", "{name}:嗯!"));
            w.state.favour += w.draw(2, 1);
        }},
        {leaveTogether},
    }};

}  // namespace

void addSchoolEncounters(MainWindowHandlers& handlers)
{
    handlers.scenes.add(meetingChunli);
    handlers.scenes.add(morningEncounter);
    handlers.scenes.add(afterSchoolEncounter);
}

}  // namespace kite
