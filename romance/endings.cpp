// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/endings.hpp"

#include "core/main_window.hpp"
#include "platform/application.hpp"

#include <vector>

namespace kite {

namespace {

// Each ending says its text and then calls closeEnding, so the text is read with the pictures
// cleared. The animation window comes on the following Continue.
void happyEnding(MainWindow& w)
{
    w.say(T(
        "endings.happy_ending",
        "不久以后,{girl}和{name}一同考进了名牌大学,经历几年的共同努力,终于相守在一起,过着浪漫和幸福的生活..."));
    closeEnding(w);
}

void marriageEnding(MainWindow& w)
{
    w.say(T(
        "endings.marriage_ending",
        "不久以后,{name}考进了大学,{girl}也考进了二流大学,两年后终于结婚了...\r\n虽然家庭生活并没有先前想的那样温馨,但毕竟已经私守在一起..."));
    closeEnding(w);
}

void breakUpEnding(MainWindow& w)
{
    w.say(T(
        "endings.break_up_ending",
        "不久以后,{name}因为落榜,没有考进大学,但{girl}最后还是答应了你的表白...\r\n两年后,因为双方性格的不合,终于分手了,之后{name}一直过着单身生活..."));
    closeEnding(w);
}

void lifeAloneEnding(MainWindow& w)
{
    w.say(T("endings.life_alone_ending",
            "就这样,{name}实在条件太差,至今也没有女孩喜欢他,终身过着单身生活..."));
    closeEnding(w);
}

// The game is over: the ending animation window takes over before this one
// goes, so the program never runs without a window.
void leaveForEndingAnimation(MainWindow& w)
{
    // The animation window is shown before this window is closed.
    Application& app = w.app();
    app.show("Form5");
    app.close(w);
}

// Each ending is a single line. The last entry is the step that closeEnding sends every ending to.
const std::vector<SceneTable> endings = {
    {"HappyEnding", Scene::HappyEnding, {{happyEnding}}},
    {"MarriageEnding", Scene::MarriageEnding, {{marriageEnding}}},
    {"BreakUpEnding", Scene::BreakUpEnding, {{breakUpEnding}}},
    {"LifeAloneEnding", Scene::LifeAloneEnding, {{lifeAloneEnding}}},
    {"EndingAnimation", Scene::EndingAnimation, {{leaveForEndingAnimation}}},
};

}  // namespace

void closeEnding(MainWindow& w)
{
    // Hides the portraits and backdrops that openDateScene may have shown.
    MainWindow::hide(w.portraits());
    MainWindow::hide(w.dateBackdrops());
    goTo(w, Scene::EndingAnimation);
}

// Registers all five entries, the animation hand-over included.
void addEndings(MainWindowHandlers& handlers)
{
    for (const SceneTable& ending : endings)
        handlers.scenes.add(ending);
}

}  // namespace kite
