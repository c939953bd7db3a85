// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/home.hpp"

#include "core/calendar.hpp"
#include "core/main_window.hpp"

namespace kite {

namespace {

// Every eleventh click on the calendar or the portrait opens its hidden picture.
constexpr int clicksBeforeSecret = 10;

// Every click shows today's date, and the count carries over between clicks. The eleventh click
// since the last reveal takes the count to 11, which passes 10, so it shows Image34 and gives one
// favour.
void clickCalendar(MainWindow& w)
{
    GameState& s = w.state;
    w.say(
        T("home.click_calendar.1",
          "这里是挂历,看看今天的日子...\r\n是:{year} 年 {month} 月 {day} 日\r\n阴历:x月初x  逢双,真是约会的好日子!"),
        dateArgs(s.year, s.month, s.day));
    ++s.calendarClicks;
    if (s.calendarClicks > clicksBeforeSecret) {
        MainWindow::show(w.Image34);
        // Back to 0, so the next reveal needs eleven more clicks.
        s.calendarClicks = 0;
        w.say(T(
            "home.click_calendar.2",
            "游戏角色的全家福,这可是小秘密,别告诉其他人,给你加一点点女孩们对你的'好感度'值,怎么样?感动吧!^0^ 不过,若是你各方面能力都很高可不要再用了,有副作用啊.*_*"));
        // Favour rises by one with no upper check here, once per reveal.
        ++s.favour;
    }
}

// Only reads the state; the nine abilities fill the named slots of the line.
void clickBooks(MainWindow& w)
{
    const GameState& s = w.state;
    w.say(
        T("home.click_books",
          "查看{name}现在各方面的能力:\r\n现在你的成熟度:{maturity}\r\n体力:{stamina}  武力:{martial}  智力:{intellect}  魅力:{charm}\r\n容姿:{looks}  气质:{temperament}  修养:{cultivation}  交际:{sociability}"),
        {number("maturity", s.maturity), number("stamina", s.stamina), number("martial", s.martial),
         number("intellect", s.intellect), number("charm", s.charm), number("looks", s.looks),
         number("temperament", s.temperament), number("cultivation", s.cultivation),
         number("sociability", s.sociability)});
}

// The room waits, with the outings closed, until the player saves or loads.
void clickNotebook(MainWindow& w)
{
    w.say(T(
        "home.click_notebook",
        "记事本是用来纪录和读取游戏进度的!\r\n(请单击右下角的<保存进度>来纪录游戏进度,<读取进度>来读取游戏进度!)"));
    // Command11 starts running away, so it is closed along with the other outings.
    MainWindow::disable(w.Picture1);
    MainWindow::disable(w.outingButtons());
    MainWindow::disable(w.Command11);
    MainWindow::enable(w.Command15);
    MainWindow::enable(w.Command16);
}

void clickDrawer(MainWindow& w)
{
    const GameState& s = w.state;
    w.say(Tn("home.click_drawer", "查看抽屉里的东西:\r\n金钱:{money} 元\r\n药品:{medicine} 个",
             "medicine"),
          {number("money", s.money), number("medicine", s.medicine)});
}

// Rest costs days but always works, whatever the stamina.
void clickBed(MainWindow& w)
{
    GameState& s = w.state;
    w.say(T("home.click_bed", "好好休息一下吧...\r\n(体力恢复到最大值!)"));
    // Stamina goes straight to 100 whatever it was; looks then rise by a draw and are held at 100.
    s.stamina = 100;
    s.looks += w.draw(10, 5);
    if (s.looks > 100)
        s.looks = 100;
    // The days the rest takes are drawn too.
    advanceDays(w, w.draw(5, 1));
}

void clickPortrait(MainWindow& w)
{
    GameState& s = w.state;
    w.say(T("home.click_portrait.1", "墙上的挂像,是一副全家福的照片,看上去很久了."));
    ++s.portraitClicks;
    // The same eleven-click count as the calendar, kept apart in portraitClicks, but this reveal
    // gives no favour.
    if (s.portraitClicks > clicksBeforeSecret) {
        MainWindow::show(w.Image33);
        s.portraitClicks = 0;
        w.say(T(
            "home.click_portrait.2",
            "嗯?!作者我的照片,图片严重失真,仅做参考,真实的我可要好看多了...坪~~...谁在打我?!@#$%&..."));
    }
}

}  // namespace

void addHome(MainWindowHandlers& handlers)
{
    // The keys are the controls' names, one handler each.
    handlers.clicks.emplace("Image1", clickCalendar);
    handlers.clicks.emplace("Image2", clickBooks);
    handlers.clicks.emplace("Image3", clickNotebook);
    handlers.clicks.emplace("Image5", clickDrawer);
    handlers.clicks.emplace("Image6", clickBed);
    handlers.clicks.emplace("Image7", clickPortrait);
    // Each hidden picture hides itself again when clicked.
    handlers.clicks.emplace("Image33", [](MainWindow& w) { MainWindow::hide(w.Image33); });
    handlers.clicks.emplace("Image34", [](MainWindow& w) { MainWindow::hide(w.Image34); });
}

}  // namespace kite
