// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/street_fight.hpp"

#include "core/main_window.hpp"
#include "outings/run_away.hpp"
#include "platform/platform.hpp"

#include <cmath>
#include <string>
#include <string_view>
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
    w.say(
        Tn("street_fight.show_status",
           "你现在的体力:{stamina} 武力:{martial} 药品数:{medicine} 个\r\n好!准备攻击!请选择是否攻击?\r\n(单击右方<是>或<否>再单击<继续>来决定!)\r\n(若选<否>将使用药品来补充体力!)",
           "medicine"),
        {number("stamina", s.stamina), number("martial", s.martial),
         number("medicine", s.medicine)});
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
        w.say(T("street_fight.carry_out_choice.1", "药品已经用完!"));
        goTo(w, Scene::FightExchange);
        return;
    }
    if (s.medicine > 0 && w.Option2.value) {
        // The thugs do not strike back; stamina over 100 is cut by the
        // next press of Continue.
        w.say(T("street_fight.carry_out_choice.2", "{name} 使用药品!体力得到部分恢复!"));
        s.stamina += w.draw(20, 40);
        --s.medicine;
        goTo(w, Scene::FightExchange);
        return;
    }
    w.say(T("street_fight.carry_out_choice.3", "{name} 攻击敌人!"));
    MainWindow::disable(w.Option1);
    MainWindow::disable(w.Option2);
    MainWindow::disable(w.Command17);
    MainWindow::hide(w.Image12);
    MainWindow::show(w.Image13);
    startTurn(w.Timer7);
}

// A sound of the fight: the commands that open and play it, and the one
// that closes it at the end of the turn.
struct Sound {
    std::string_view open;
    std::string_view play;
    std::string_view close;
};

// The strike's sound is the same for both sides; each has a cry of its own.
constexpr Sound strikeSound = {"open dao.wav", "Play dao.wav", "close dao.wav"};

// One side's part of an exchange: four ticks of its timer, a second apart.
// Tick 1 the strike begins, tick 2 the blow lands, tick 3 the striker steps
// back, tick 4 the sounds close and the turn ends.
struct Turn {
    Control MainWindow::*timer;
    int GameState::*tick;
    // Whose pictures: the figures the strike hides and shows, then those
    // the step back hides and shows, each in that order.
    std::vector<Control MainWindow::*> strikeHides;
    std::vector<Control MainWindow::*> strikeShows;
    std::vector<Control MainWindow::*> stepBackHides;
    std::vector<Control MainWindow::*> stepBackShows;
    // Whose numbers: the cry played with the blow, the divisor of the
    // hero's martial in the blow, where the damage is kept and whose
    // stamina it takes.
    Sound cry;
    int divisor;
    int GameState::*damage;
    int GameState::*struckStamina;
    // The blow's line, with the hero's name and the damage.
    Template blowLine;
    // The hero hands over to the thugs; the thugs' turn ends the exchange
    // and decides the fight.
    bool decidesTheFight;
};

void playSound(MainWindow& w, const Sound& sound)
{
    w.mciExecute(sound.open);
    w.mciExecute(sound.play);
}

void showFigures(MainWindow& w, const std::vector<Control MainWindow::*>& hides,
                 const std::vector<Control MainWindow::*>& shows)
{
    for (Control MainWindow::*figure : hides)
        MainWindow::hide(w.*figure);
    for (Control MainWindow::*figure : shows)
        MainWindow::show(w.*figure);
}

const Turn heroTurn = {
    .timer = &MainWindow::Timer7,
    .tick = &GameState::heroAttackTick,
    .strikeHides = {},
    .strikeShows = {&MainWindow::Image14},
    .stepBackHides = {&MainWindow::Image14, &MainWindow::Image13},
    .stepBackShows = {&MainWindow::Image12},
    .cry = {"open ao1.wav", "Play ao1.wav", "close ao1.wav"},
    .divisor = 3,
    .damage = &GameState::heroDamage,
    .struckStamina = &GameState::enemyStamina,
    .blowLine = T("street_fight.hero_blow", "{name} 攻击敌人,敌人损失体力: {damage}"),
    .decidesTheFight = false,
};

const Turn thugsTurn = {
    .timer = &MainWindow::Timer8,
    .tick = &GameState::enemyAttackTick,
    .strikeHides = {&MainWindow::Image15},
    .strikeShows = {&MainWindow::Image16, &MainWindow::Image17},
    .stepBackHides = {&MainWindow::Image17, &MainWindow::Image16},
    .stepBackShows = {&MainWindow::Image15},
    .cry = {"open ao.wav", "Play ao.wav", "close ao.wav"},
    .divisor = 2,
    .damage = &GameState::enemyDamage,
    .struckStamina = &GameState::stamina,
    .blowLine = T("street_fight.thugs_blow", "{name} 被敌人攻击,损失体力: {damage}"),
    .decidesTheFight = true,
};

void winFight(MainWindow& w)
{
    w.say(T(
        "street_fight.win_fight",
        "哈...这么没用,看见了吧,还想敲诈我,乖乖的把你身上的钱呀表呀的交出来吧!哈...\r\n({name} 的成熟度上升!)"));
    w.Timer8.setTimerEnabled(false);
    goTo(w, Scene::Spoils);
    MainWindow::enable(w.Command17);
    MainWindow::hide(w.Image15);
}

void loseFight(MainWindow& w)
{
    GameState& s = w.state;
    w.say(T("street_fight.lose_fight", "阿...我...我不行了..."));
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

void handOverToThugs(MainWindow& w)
{
    w.say(T("street_fight.hand_over_to_thugs", "敌人向 {name} 攻击!"));
    startTurn(w.*thugsTurn.timer);
}

void endExchange(MainWindow& w)
{
    GameState& s = w.state;
    // After a defeat the way home comes next, not a new exchange.
    if (!defeated(s))
        goTo(w, Scene::FightExchange);
    s.heroAttackTick = 0;
    s.enemyAttackTick = 0;
    MainWindow::enable(w.Command17);
}

// Always all four ticks, even when the hero's blow has already beaten the
// thugs: the thugs' turn finds that out before its first tick.
void playTurn(MainWindow& w, const Turn& turn)
{
    GameState& s = w.state;
    // An exact 0 is not enough to beat them.
    if (turn.decidesTheFight && s.enemyStamina < 0) {
        winFight(w);
        return;
    }
    switch (++(s.*turn.tick)) {
    case 1:
        showFigures(w, turn.strikeHides, turn.strikeShows);
        playSound(w, strikeSound);
        break;
    case 2:
        playSound(w, turn.cry);
        s.*turn.damage = blow(w, turn.divisor);
        w.say(turn.blowLine, {number("damage", s.*turn.damage)});
        s.*turn.struckStamina -= s.*turn.damage;
        break;
    case 3: showFigures(w, turn.stepBackHides, turn.stepBackShows); break;
    case 4:
        w.mciExecute(strikeSound.close);
        w.mciExecute(turn.cry.close);
        (w.*turn.timer).setTimerEnabled(false);
        if (turn.decidesTheFight)
            endExchange(w);
        else
            handOverToThugs(w);
        break;
    default: break;
    }
    // The penalties of a defeat are taken once, when it is first found;
    // the rest of the turn still plays out.
    if (turn.decidesTheFight && s.stamina <= 0 && !defeated(s))
        loseFight(w);
}

const SceneTable exchange = {"FightExchange",
                             Scene::FightExchange,
                             {
                                 {showStatus},
                                 {carryOutChoice},
                             }};

}  // namespace

void addStreetFight(MainWindowHandlers& handlers)
{
    handlers.ticks.emplace("Timer7", [](MainWindow& w) { playTurn(w, heroTurn); });
    handlers.ticks.emplace("Timer8", [](MainWindow& w) { playTurn(w, thugsTurn); });
    handlers.scenes.add(exchange);
}

}  // namespace kite
