// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/graduation.hpp"

#include "core/main_window.hpp"

#include <vector>

namespace kite {

namespace {

void callNow(MainWindow& w)
{
    w.say(T("graduation.call_now", "好了,现在就可以打电话了..."));
    // Reverses what endSchoolYears did: Picture1 is enabled again and Command17 is disabled again.
    MainWindow::enable(w.Picture1);
    MainWindow::disable(w.Command17);
    // From now on the next phone call is the confession.
    w.state.confessionPhase = 1;
}

const SceneTable announcement = {
    "Announcement",
    Scene::Announcement,
    {
        {[](MainWindow& w) {
            // The number argument fills the {finalScore} placeholder.
            w.say(T("graduation.announcement.1", "你的得分是: {finalScore}"),
                  {number("finalScore", w.state.finalScore)});
        }},
        {[](MainWindow& w) {
            w.say(T("graduation.announcement.2", "你的成熟度是: {maturity}"),
                  {number("maturity", w.state.maturity)});
        }},
        {[](MainWindow& w) {
            w.say(T(
                "graduation.announcement.3",
                "(给你心目中的女孩打一个电话吧!也许从今以后你们的命运就联系在一起了,当然即使失败对你也是收获...)"));
        }},
        {callNow},
    }};

}  // namespace

// Must run before the confession, because decideConfession reads the finalScore computed here.
void endSchoolYears(MainWindow& w)
{
    GameState& s = w.state;
    // Capped before it counts tenfold, so maturity adds at most 1000. For example, a maturity of
    // 130 counts as 100.
    if (s.maturity > 100)
        s.maturity = 100;
    // Eight attributes count once and maturity ten times. For example, eight attributes summing to
    // 900 plus a maturity of 80 give 900 + 800 = 1700.
    s.finalScore = s.stamina + s.martial + s.intellect + s.charm + s.looks + s.temperament +
                   s.cultivation + s.sociability + s.maturity * 10;
    // Closes off the room's other controls and leaves Command17 enabled, so the next click plays
    // the announcement.
    MainWindow::disable(w.Picture1);
    MainWindow::disable(w.Command1);
    MainWindow::enable(w.Command17);
    w.say(T(
        "graduation.end_school_years",
        "时光飞逝,一眨眼时间三年的高校生活就这样过去了,虽然有苦有乐,但这三年的时光可能会改变你的一生,不管结局如何,该是你做出决定的时候了...\r\n(单击右方<继续>按钮继续.)"));
    // The announcement's first line, the score, plays on the next Continue.
    goTo(w, Scene::Announcement);
}

// Registers the announcement scene that endSchoolYears moves to.
void addGraduation(MainWindowHandlers& handlers)
{
    handlers.scenes.add(announcement);
}

}  // namespace kite
