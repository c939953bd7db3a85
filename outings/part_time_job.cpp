// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/part_time_job.hpp"

#include "core/calendar.hpp"
#include "core/girls.hpp"
#include "core/main_window.hpp"

#include <vector>

namespace kite {

namespace {

// Counts the visit before choosing the scene, so visits one and two play the work week and the
// third plays the meeting with Xiaomei instead. The stamina cost and the Continue button apply in
// both cases.
void goToWork(MainWindow& w)
{
    // When tooTiredToGo returns true, nothing is counted or spent.
    if (tooTiredToGo(w, 50,
                     T("part_time_job.too_tired", "你要我死啊!不行不行了...先休息一下再说...")))
        return;
    GameState& s = w.state;
    ++s.jobVisits;
    MainWindow::show(w.Image18);
    // This first cost is taken at the door; answerWork takes a second one only if the player
    // stays.
    s.stamina -= w.draw(10, 20);
    MainWindow::disable(w.outingButtons());
    MainWindow::disable(w.Command11);
    // Command17 is Continue: each press plays the next step of whichever scene goTo chose below.
    MainWindow::enable(w.Command17);
    w.say(T("part_time_job.go_to_work", "(请单击右方<继续>按钮...)"));
    if (s.jobVisits == 3) {
        // From 50 on the count never meets 3 again: she is met once a game.
        s.jobVisits = 50;
        goTo(w, Scene::MeetingXiaomei);
        return;
    }
    goTo(w, Scene::WorkWeek);
}

// Options 1 and 2 are 是 and 否; answerWork reads them on the next press.
void askToWork(MainWindow& w)
{
    w.say(T(
        "part_time_job.ask_to_work",
        "为了挣点钱,还要做这种事,我命好苦阿...\r\n你真的决定为了这点钱而外出打工吗?\r\n(单击右方<是>或<否>再单击<继续>来决定!)"));
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
}

// Only 否 backs out; the entry's stamina stays spent.
void answerWork(MainWindow& w)
{
    GameState& s = w.state;
    if (w.Option2.value) {
        w.say(T("part_time_job.answer_work.1", "哦,算了吧...我可受不了这个苦,我还是回家睡觉吧!"));
        // Closing Continue and opening Command1 ends the scene here, so steps 552 to 557 and the
        // pay never play.
        MainWindow::disable(w.Command17);
        MainWindow::enable(w.Command1);
        MainWindow::disable(w.Option1);
        MainWindow::disable(w.Option2);
        return;
    }
    w.say(T("part_time_job.answer_work.2", "不管怎样,我还是要试一试..."));
    // The wage is drawn once, here, so the amount shown at step 556 is the one payWeek adds at
    // 557.
    s.jobWage = w.draw(50, 50);
    s.stamina -= w.draw(10, 20);
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
}

void payWeek(MainWindow& w)
{
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Command1);
    w.say(T("part_time_job.pay_week", "赶快回家吧!下次说什么也不干了!"));
    // jobWage is not cleared after paying; a later week draws a new one in answerWork.
    w.state.money += w.state.jobWage;
    advanceDays(w, 6);
}

void partWithXiaomei(MainWindow& w)
{
    // Xiaomei counts 1 toward the first-meeting score; Yueru's 2 brings the four meetings to 5.
    partAfterFirstMeeting(w, T("part_time_job.xiaomei_farewell", "小美:bye!"), w.Image20, 1);
}

// Eight entries, one per press of Continue, are steps 550 to 557 in order: the ask, the answer,
// five lines, then the pay.
const SceneTable workWeek = {
    "WorkWeek",
    Scene::WorkWeek,
    {
        {askToWork},
        {answerWork},
        {[](MainWindow& w) { w.say(T("part_time_job.work_week.1", "嘿哟...嘿哟...")); }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.work_week.2", "这...简直...就不是人干的活..."));
        }},
        {[](MainWindow& w) { w.say(T("part_time_job.work_week.3", "(就这样,过了一个星期...)")); }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.work_week.4", "{name}:我...我实在无法忍受了...我不干了..."));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.work_week.5", "打工一周得到金钱: {jobWage} 元"),
                  {number("jobWage", w.state.jobWage)});
        }},
        {payWeek},
    }};

// Thirteen entries, steps 1400 to 1412. No wage is drawn or paid on the meeting visit, and
// Image20, shown at step 1402, is passed to partAfterFirstMeeting at the end.
const SceneTable meetingXiaomei = {
    "MeetingXiaomei",
    Scene::MeetingXiaomei,
    {
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.1", "{name}:命苦阿,赚钱也不容易..."));
        }},
        {[](MainWindow& w) { w.say(T("part_time_job.meeting_xiaomei.2", "女生:hi!")); }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.3", "{name}:咦?"));
            MainWindow::show(w.Image20);
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.4", "女生:你也是出来打工的吗?"));
        }},
        {[](MainWindow& w) { w.say(T("part_time_job.meeting_xiaomei.5", "{name}:恩!")); }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.6",
                    "女生:我叫 孙小美,我也是出来打工的,以后请你多帮忙了!"));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.7", "{name}:你这么小也出来打工?"));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.8",
                    "小美:谁说我小了,我可志气大的很,不然我就不出来打工了!!"));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.9", "小美:我是在XX中学读书的,你呢?"));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.10", "{name}:真巧!我们是同校!"));
        }},
        {[](MainWindow& w) {
            w.say(T("part_time_job.meeting_xiaomei.11",
                    "小美:真的吗?那以后可要多联系,这是我的电话(得到小美的电话号码!)."));
        }},
        {[](MainWindow& w) { w.say(T("part_time_job.meeting_xiaomei.12", "{name}:嗯!我会的.")); }},
        {partWithXiaomei},
    }};

}  // namespace

void addPartTimeJob(MainWindowHandlers& handlers)
{
    // Command4 is the only click registered here; both scenes are entered through goTo.
    handlers.clicks.emplace("Command4", goToWork);
    handlers.scenes.add(workWeek);
    handlers.scenes.add(meetingXiaomei);
}

}  // namespace kite
