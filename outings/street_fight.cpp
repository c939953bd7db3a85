// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/street_fight.hpp"

#include "core/main_window.hpp"
#include "outings/run_away.hpp"
#include "platform/platform.hpp"

#include <cmath>
#include <vector>

namespace kite {

namespace {

void startTurn(Control& timer)
{
    timer.setTimerEnabled(true);
    timer.setInterval(1000);
}

// Int(martial / divisor + Rnd * 5): the exact quotient, not a whole-number
// division. Both sides' blows grow with the hero's own strength.
int blow(MainWindow& w, int divisor)
{
    const double rnd = w.platform().random.rnd();
    return static_cast<int>(std::floor(static_cast<double>(w.state.martial) / divisor + rnd * 5.0));
}

void showStatus(MainWindow& w)
{
    const GameState& s = w.state;
    w.Image12.rect.left = heroFigureHomeLeft;
    w.say(lines({"你现在的体力:" + num(s.stamina) + " 武力:" + num(s.martial) +
                     " 药品数:" + num(s.medicine) + " 个",
                 "好!准备攻击!请选择是否攻击?", "(单击右方<是>或<否>再单击<继续>来决定!)",
                 "(若选<否>将使用药品来补充体力!)"}));
    MainWindow::enable(w.Option1);
    MainWindow::enable(w.Option2);
    MainWindow::enable(w.Command17);
}

// 否 takes medicine while there is some; 是 or no choice at all attacks.
void carryOutChoice(MainWindow& w)
{
    GameState& s = w.state;
    if (s.medicine <= 0 && w.Option2.value) {
        MainWindow::disable(w.Option1);
        MainWindow::disable(w.Option2);
        w.say("药品已经用完!");
        goTo(w, Scene::FightExchange);
        return;
    }
    if (s.medicine > 0 && w.Option2.value) {
        // The thugs do not strike back; stamina over 100 is cut by the
        // next press of Continue.
        w.say(s.playerName + " 使用药品!体力得到部分恢复!");
        s.stamina += w.draw(20, 40);
        --s.medicine;
        goTo(w, Scene::FightExchange);
        return;
    }
    w.say(s.playerName + " 攻击敌人!");
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
    MainWindow::disable(w.Command17);
    MainWindow::hide(w.Image12);
    MainWindow::show(w.Image13);
    startTurn(w.Timer7);
}

// Always all four ticks, even when the blow has already beaten the thugs.
void heroTurn(MainWindow& w)
{
    GameState& s = w.state;
    switch (++s.heroAttackTick) {
    case 1:
        MainWindow::show(w.Image14);
        w.mciExecute("open dao.wav");
        w.mciExecute("Play dao.wav");
        break;
    case 2:
        w.mciExecute("open ao1.wav");
        w.mciExecute("Play ao1.wav");
        s.heroDamage = blow(w, 3);
        w.say(s.playerName + " 攻击敌人,敌人损失体力: " + num(s.heroDamage));
        s.enemyStamina -= s.heroDamage;
        break;
    case 3:
        MainWindow::hide(w.Image14);
        MainWindow::hide(w.Image13);
        MainWindow::show(w.Image12);
        break;
    case 4:
        w.mciExecute("close dao.wav");
        w.mciExecute("close ao1.wav");
        w.Timer7.setTimerEnabled(false);
        w.say("敌人向 " + s.playerName + " 攻击!");
        startTurn(w.Timer8);
        break;
    default: break;
    }
}

void winFight(MainWindow& w)
{
    w.say(lines({"哈...这么没用,看见了吧,还想敲诈我,乖乖的把你身上的钱呀表呀的交出来吧!哈...",
                 "(" + w.state.playerName + " 的成熟度上升!)"}));
    w.Timer8.setTimerEnabled(false);
    goTo(w, Scene::Spoils);
    MainWindow::enable(w.Command17);
    MainWindow::hide(w.Image15);
}

void loseFight(MainWindow& w)
{
    GameState& s = w.state;
    w.say("阿...我...我不行了...");
    ++s.maturity;
    s.money = 0;
    s.martial -= w.draw(5, 10);
    s.temperament -= w.draw(10, 5);
    goTo(w, Scene::HomeAfterDefeat);
}

// A defeat is a state of its own: the way home after a defeat is what the
// next press plays. During a turn nothing else leads there.
bool defeated(const GameState& s)
{
    return nextPressPlays(s, Scene::HomeAfterDefeat);
}

void thugsTurn(MainWindow& w)
{
    GameState& s = w.state;
    // An exact 0 is not enough to beat them.
    if (s.enemyStamina < 0) {
        winFight(w);
        return;
    }
    switch (++s.enemyAttackTick) {
    case 1:
        MainWindow::hide(w.Image15);
        MainWindow::show(w.Image16);
        MainWindow::show(w.Image17);
        w.mciExecute("open dao.wav");
        w.mciExecute("Play dao.wav");
        break;
    case 2:
        w.mciExecute("open ao.wav");
        w.mciExecute("Play ao.wav");
        s.enemyDamage = blow(w, 2);
        w.say(s.playerName + " 被敌人攻击,损失体力: " + num(s.enemyDamage));
        s.stamina -= s.enemyDamage;
        break;
    case 3:
        MainWindow::hide(w.Image17);
        MainWindow::hide(w.Image16);
        MainWindow::show(w.Image15);
        break;
    case 4:
        w.mciExecute("close dao.wav");
        w.mciExecute("close ao.wav");
        w.Timer8.setTimerEnabled(false);
        // After a defeat the way home comes next, not a new exchange.
        if (!defeated(s))
            goTo(w, Scene::FightExchange);
        s.heroAttackTick = 0;
        s.enemyAttackTick = 0;
        MainWindow::enable(w.Command17);
        break;
    default: break;
    }
    // The penalties of a defeat are taken once, when it is first found;
    // the rest of the turn still plays out.
    if (s.stamina <= 0 && !defeated(s))
        loseFight(w);
}

const std::vector<SceneBranch> exchange = {
    {410, nullptr, showStatus},
    {411, nullptr, carryOutChoice},
};

}  // namespace

void addStreetFight(MainWindowHandlers& handlers)
{
    handlers.ticks.emplace("Timer7", heroTurn);
    handlers.ticks.emplace("Timer8", thugsTurn);
    handlers.addScene(exchange);
}

}  // namespace kite
