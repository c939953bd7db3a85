// The street fight: the status and choice before each exchange, medicine,
// the two timed turns with their pictures and sounds, victory and defeat.

#include "tests/outings/road_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

using Fight = RoadFixture;

// Four-line prompt shown at step 410 before each exchange, built from the hero's stamina, martial
// value and medicine count.
std::string status(int stamina, int martial, int medicine)
{
    return lines({"你现在的体力:" + num(stamina) + " 武力:" + num(martial) +
                      " 药品数:" + num(medicine) + " 个",
                  "好!准备攻击!请选择是否攻击?", "(单击右方<是>或<否>再单击<继续>来决定!)",
                  "(若选<否>将使用药品来补充体力!)"});
}

// startFight leaves Image12 where the road walk ended; step 410 moves it to 4800 and opens the 是/否
// choice.
TEST_F(Fight, StatusBringsTheHeroBackAndAsks)
{
    state().medicine = 2;
    startFight();
    EXPECT_EQ(w().Image12.rect.left, 3700);  // where the road ended
    pressContinue();                         // 410
    EXPECT_EQ(w().Image12.rect.left, 4800);
    EXPECT_EQ(w().Text1.text, status(100, 10, 2));
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
}

// An attack runs on two one-second timers: Timer7 plays the hero's four ticks and hands over to
// Timer8 for the thugs' four, and Continue stays disabled until the last tick.
TEST_F(Fight, OneExchangePlaysEightTicksWithPicturesAndSounds)
{
    startFight();
    pressContinue();  // 410
    click(w().Option1);
    // Called once to drain earlier media commands, so each tick below sees only its own.
    mediaCommands();
    pressContinue();  // 411
    EXPECT_EQ(w().Text1.text, "小明 攻击敌人!");
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_EQ(visibleFigures(), (std::vector<std::string>{"Image11", "Image13", "Image15"}));
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer7"});
    EXPECT_EQ(w().Timer7.interval, 1000);

    // Expected view after each tick: the visible pictures, the media commands issued during it,
    // the text, the single running timer and both tick counters.
    struct Tick {
        std::vector<std::string> figures;
        std::vector<std::string> media;
        std::string text;
        std::string timer;  // empty: none runs
        int heroTick;
        int thugTick;
    };
    // Damage text appears on the second tick of each turn, and the fourth hero tick leaves
    // heroAttackTick at 4 while Timer8 takes over.
    const std::vector<Tick> ticks = {
        {{"Image11", "Image13", "Image14", "Image15"},
         {"open dao.wav", "Play dao.wav"},
         "小明 攻击敌人!",
         "Timer7",
         1,
         0},
        {{"Image11", "Image13", "Image14", "Image15"},
         {"open ao1.wav", "Play ao1.wav"},
         "小明 攻击敌人,敌人损失体力: 6",
         "Timer7",
         2,
         0},
        {{"Image11", "Image12", "Image15"}, {}, "小明 攻击敌人,敌人损失体力: 6", "Timer7", 3, 0},
        {{"Image11", "Image12", "Image15"},
         {"close dao.wav", "close ao1.wav"},
         "敌人向 小明 攻击!",
         "Timer8",
         4,
         0},
        {{"Image11", "Image12", "Image16", "Image17"},
         {"open dao.wav", "Play dao.wav"},
         "敌人向 小明 攻击!",
         "Timer8",
         4,
         1},
        {{"Image11", "Image12", "Image16", "Image17"},
         {"open ao.wav", "Play ao.wav"},
         "小明 被敌人攻击,损失体力: 7",
         "Timer8",
         4,
         2},
        {{"Image11", "Image12", "Image15"}, {}, "小明 被敌人攻击,损失体力: 7", "Timer8", 4, 3},
        // The last tick zeroes both counters for the next exchange.
        {{"Image11", "Image12", "Image15"},
         {"close dao.wav", "close ao.wav"},
         "小明 被敌人攻击,损失体力: 7",
         "",
         0,
         0},
    };
    // The hero's blow is drawn first and the thugs' second; with martial 10 they give 6 and 7, so
    // the enemy drops to 100 - 6 = 94 and the hero to 100 - 7 = 93.
    rnd({blowDrawing(6, 10, 3), blowDrawing(7, 10, 2)});
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i + 1);
        clock.advance(1000);
        const Tick& tick = ticks[i];
        EXPECT_EQ(visibleFigures(), tick.figures);
        EXPECT_EQ(mediaCommands(), tick.media);
        EXPECT_EQ(w().Text1.text, tick.text);
        EXPECT_EQ(runningTimers(), tick.timer.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{tick.timer});
        EXPECT_EQ(w().Command17.enabled, tick.timer.empty());
        EXPECT_EQ(state().heroAttackTick, tick.heroTick);
        EXPECT_EQ(state().enemyAttackTick, tick.thugTick);
    }
    expectAllDrawsTaken();
    // Timer8 runs at the same 1000 ms as Timer7.
    EXPECT_EQ(w().Timer8.interval, 1000);
    EXPECT_EQ(state().heroDamage, 6);
    EXPECT_EQ(state().enemyDamage, 7);
    EXPECT_EQ(state().enemyStamina, 94);
    EXPECT_EQ(state().stamina, 93);
    // Step 409 sends the next Continue back to the status at 410.
    EXPECT_EQ(state().step, 409);

    pressContinue();  // the next exchange begins with the status
    EXPECT_EQ(w().Text1.text, status(93, 10, 0));
}

struct BlowCase {
    int martial;
    int heroDamage;
    int thugDamage;
};

void PrintTo(const BlowCase& c, std::ostream* os)
{
    *os << "martial " << c.martial << " blows " << c.heroDamage << "/" << c.thugDamage;
}

class FightBlows : public Fight, public ::testing::WithParamInterface<BlowCase> {};

// Both blows come from the hero's own strength: a third of it plus 0 to 4
// for his, a half plus 0 to 4 for theirs.
TEST_P(FightBlows, DamageFollowsTheHerosStrength)
{
    // Both sides start at 100, so each remaining stamina is 100 minus the blow taken.
    const BlowCase test = GetParam();
    state().martial = test.martial;
    startFight();
    exchangeBlows(test.heroDamage, test.thugDamage);
    expectAllDrawsTaken();
    EXPECT_EQ(state().heroDamage, test.heroDamage);
    EXPECT_EQ(state().enemyDamage, test.thugDamage);
    EXPECT_EQ(state().enemyStamina, 100 - test.heroDamage);
    EXPECT_EQ(state().stamina, 100 - test.thugDamage);
}

// Each martial value is tried with a low pair and a high pair of blows; the helper builds the draw
// from the blow, the martial value and the divisor 3 or 2.
INSTANTIATE_TEST_SUITE_P(Extremes, FightBlows,
                         ::testing::Values(BlowCase{10, 3, 5}, BlowCase{10, 8, 9},
                                           BlowCase{30, 10, 15}, BlowCase{30, 14, 19},
                                           BlowCase{11, 3, 5}, BlowCase{11, 8, 9},
                                           BlowCase{12, 4, 6}, BlowCase{12, 8, 10}));

// The raw draws are fed directly rather than through blowDrawing, to check the rounding at both
// ends: with martial 12, the lowest draw gives the hero 4 and the highest gives the thugs 10, as
// in the Extremes cases.
TEST_F(Fight, TheLowestAndHighestDrawsStayInRange)
{
    state().martial = 12;
    startFight();
    pressContinue();
    click(w().Option1);
    // 0 and the largest value below 1.
    rnd({0.0, 0.99999994});
    pressContinue();
    // 8000 ms covers all eight ticks of the exchange.
    clock.advance(8000);
    EXPECT_EQ(state().heroDamage, 4);
    EXPECT_EQ(state().enemyDamage, 10);
}

// The enemy must fall below zero to lose: 8 - 8 = 0 keeps the fight going, so the thugs still
// strike, and only the next blow of 3 ends it at step 499.
TEST_F(Fight, ABlowToExactlyZeroIsNotYetAWin)
{
    startFight();
    state().enemyStamina = 8;
    exchangeBlows(8, 5);
    EXPECT_EQ(state().enemyStamina, 0);
    EXPECT_EQ(state().stamina, 95);  // they struck once more
    EXPECT_EQ(state().step, 409);
    exchangeBlows(3, 0);
    EXPECT_EQ(state().step, 499);
}

// With 4 stamina left, a blow of 5 takes the enemy to -1; the win is declared on Timer8's first
// tick, so no thug blow is drawn and the hero keeps 100.
TEST_F(Fight, VictoryEndsOnTheThugsFirstTickWithoutTheirBlow)
{
    startFight();
    state().enemyStamina = 4;
    pressContinue();  // 410
    click(w().Option1);
    rnd({blowDrawing(5, 10, 3)});
    pressContinue();      // 411
    clock.advance(4000);  // the hero's whole turn plays out
    EXPECT_EQ(state().enemyStamina, -1);
    // Even after the winning blow, the hero's turn still hands over to Timer8, which then ends the
    // fight.
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer8"});
    // Drains the hero turn's sounds, so the empty check below covers only the winning tick.
    mediaCommands();
    clock.advance(1000);
    EXPECT_EQ(w().Text1.text,
              "哈...这么没用,看见了吧,还想敲诈我,乖乖的把你身上的钱呀表呀的交出来吧!哈...\r\n"
              "(小明 的成熟度上升!)");
    EXPECT_TRUE(runningTimers().empty());
    EXPECT_EQ(state().step, 499);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(visibleFigures(), (std::vector<std::string>{"Image11", "Image12"}));
    EXPECT_TRUE(mediaCommands().empty());
    EXPECT_EQ(state().stamina, 100);
    // On a win the hero counter stays at 4 rather than being zeroed.
    EXPECT_EQ(state().heroAttackTick, 4);
    EXPECT_EQ(state().enemyAttackTick, 0);
    // Nothing is paid here: the spoils come with step 500.
    EXPECT_EQ(state().maturity, 5);
    EXPECT_EQ(state().money, 0);
    expectAllDrawsTaken();
}

struct DefeatCase {
    int stamina;
    int thugDamage;
    int martialLoss;
    int temperamentLoss;
};

void PrintTo(const DefeatCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina << " blow " << c.thugDamage;
}

class FightDefeat : public Fight, public ::testing::WithParamInterface<DefeatCase> {};

// A defeat comes when stamina reaches 0 or less: 5 - 5, 9 - 9 and 7 - 9 all lose. Maturity goes
// from 5 to 6, all 250 money is lost, and martial and temperament fall by draws of 10 to 14 and 5
// to 14, so both can end up negative.
TEST_P(FightDefeat, PenaltiesAreTakenOnceAndTheTurnPlaysOut)
{
    const DefeatCase test = GetParam();
    state().money = 250;
    startFight();
    state().stamina = test.stamina;
    pressContinue();  // 410
    click(w().Option1);
    // The penalty draws come after both blows, martial loss first and temperament loss second.
    rnd({blowDrawing(4, 10, 3), blowDrawing(test.thugDamage, 10, 2),
         drawing(test.martialLoss, 5, 10), drawing(test.temperamentLoss, 10, 5)});
    pressContinue();      // 411
    // 6000 ms reaches the thugs' second tick, where their blow lands; the penalties apply at once
    // while Continue is still disabled.
    clock.advance(6000);  // the thugs' blow
    expectAllDrawsTaken();
    EXPECT_EQ(w().Text1.text, "阿...我...我不行了...");
    EXPECT_EQ(state().stamina, test.stamina - test.thugDamage);
    EXPECT_EQ(state().maturity, 6);
    EXPECT_EQ(state().money, 0);
    EXPECT_EQ(state().martial, 10 - test.martialLoss);
    EXPECT_EQ(state().temperament, 5 - test.temperamentLoss);
    EXPECT_EQ(state().step, 509);
    EXPECT_FALSE(w().Command17.enabled);

    clock.advance(2000);  // ticks 3 and 4 change the pictures and close the sounds
    // The later ticks must not apply the penalties again.
    EXPECT_EQ(state().maturity, 6);
    EXPECT_EQ(state().martial, 10 - test.martialLoss);
    EXPECT_EQ(state().temperament, 5 - test.temperamentLoss);
    EXPECT_EQ(w().Text1.text, "阿...我...我不行了...");
    EXPECT_EQ(state().step, 509);
    EXPECT_TRUE(runningTimers().empty());
    EXPECT_EQ(state().heroAttackTick, 0);
    EXPECT_EQ(state().enemyAttackTick, 0);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(visibleFigures(), (std::vector<std::string>{"Image11", "Image12", "Image15"}));
    const auto media = mediaCommands();
    // Earlier sound commands were never drained, so only the last two are compared.
    ASSERT_GE(media.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(media.end() - 2, media.end()),
              (std::vector<std::string>{"close dao.wav", "close ao.wav"}));
    expectAllDrawsTaken();
}

INSTANTIATE_TEST_SUITE_P(Losses, FightDefeat,
                         ::testing::Values(DefeatCase{5, 5, 10, 5}, DefeatCase{9, 9, 14, 14},
                                           DefeatCase{7, 9, 12, 9}));

// Only stamina at or below 0 loses: 10 - 9 = 1 keeps the fight at step 409 with no money or
// maturity penalty.
TEST_F(Fight, OneStaminaLeftIsNotADefeat)
{
    startFight();
    state().stamina = 10;
    exchangeBlows(3, 9);
    EXPECT_EQ(state().stamina, 1);
    EXPECT_EQ(state().step, 409);
    EXPECT_EQ(state().money, 0);
    EXPECT_EQ(state().maturity, 5);
}

// Choosing 否 spends one medicine for a gain drawn from 40 to 59; here 95 + 59 = 154, which is not
// capped at once.
TEST_F(Fight, MedicineRestoresStaminaWithoutABlow)
{
    state().medicine = 2;
    startFight();
    state().stamina = 95;
    pressContinue();  // 410
    click(w().Option2);
    rnd({drawing(59, 20, 40)});
    pressContinue();  // 411
    expectAllDrawsTaken();
    EXPECT_EQ(w().Text1.text, "小明 使用药品!体力得到部分恢复!");
    EXPECT_EQ(state().stamina, 154);
    EXPECT_EQ(state().medicine, 1);
    EXPECT_EQ(state().step, 409);
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_TRUE(runningTimers().empty());
    // Taking medicine starts no timer and leaves the enemy unstruck.
    EXPECT_EQ(state().enemyStamina, 100);

    pressContinue();  // 410: the cap comes before the status
    EXPECT_EQ(w().Text1.text, status(100, 10, 1));
}

// 否 stays selected across presses; once the medicine is gone, each 411 shows the empty notice,
// disables both options and returns to 409 without drawing.
TEST_F(Fight, ANoLeftSelectedTakesMedicineUntilItRunsOut)
{
    state().medicine = 2;
    startFight();
    state().stamina = 20;
    for (int gain : {40, 47}) {
        pressContinue();  // 410
        click(w().Option2);
        rnd({drawing(gain, 20, 40)});
        pressContinue();  // 411
    }
    // 20 + 40 + 47 = 107, above the cap, which the next status brings down to 100.
    EXPECT_EQ(state().stamina, 107);
    EXPECT_EQ(state().medicine, 0);
    for (int round = 0; round < 2; ++round) {
        pressContinue();  // 410
        pressContinue();  // 411 with 否 still selected
        EXPECT_EQ(w().Text1.text, "药品已经用完!");
        EXPECT_EQ(state().step, 409);
        EXPECT_FALSE(w().Option1.enabled);
        EXPECT_FALSE(w().Option2.enabled);
        EXPECT_TRUE(w().Command17.enabled);
        EXPECT_TRUE(runningTimers().empty());
    }
    expectAllDrawsTaken();
    pressContinue();  // 410
    EXPECT_EQ(w().Text1.text, status(100, 10, 0));
    select(0);  // neither: attack
    pressContinue();
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer7"});
}

struct WholeFightCase {
    int heroDamage;
    int thugDamage;
    int exchanges;
    int stepAfter;
};

void PrintTo(const WholeFightCase& c, std::ostream* os)
{
    *os << "blows " << c.heroDamage << "/" << c.thugDamage;
}

class WholeFight : public Fight, public ::testing::WithParamInterface<WholeFightCase> {};

// With martial 10 and 100 stamina on each side: the weakest hero (3 a blow)
// against the strongest thugs (9) falls in the twelfth exchange; the
// strongest hero (8) against the weakest thugs (5) wins with the thirteenth
// blow, the twelve blows he took leaving him 40; even blows of 5 each way
// end with the twentieth blow of the thugs, which leaves him at exactly 0.
TEST_P(WholeFight, EndsAfterTheExpectedNumberOfExchanges)
{
    const WholeFightCase test = GetParam();
    startFight();
    int exchanges = 0;
    // Exchanges repeat until the step leaves 409, with 50 as a guard against a fight that never
    // ends.
    while (state().step == 409 && exchanges < 50) {
        ++exchanges;
        pressContinue();  // 410
        pressContinue();  // 411: the 是 of the fight answer is still selected
        // Draws are queued only for what the exchange will take: the thugs' blow only if the enemy
        // stays at or above 0, and the defeat losses only if the hero drops to 0 or below.
        rnd({blowDrawing(test.heroDamage, 10, 3)});
        if (state().enemyStamina - test.heroDamage >= 0) {
            rnd({blowDrawing(test.thugDamage, 10, 2)});
            if (state().stamina - test.thugDamage <= 0)
                rnd({drawing(10, 5, 10), drawing(5, 10, 5)});
        }
        clock.advance(8000);
        expectAllDrawsTaken();
    }
    EXPECT_EQ(exchanges, test.exchanges);
    EXPECT_EQ(state().step, test.stepAfter);
}

// The fourth case, 3 against 5, also ends with the hero at 0 in the twentieth exchange, while the
// enemy still has 100 - 60 = 40.
INSTANTIATE_TEST_SUITE_P(Extremes, WholeFight,
                         ::testing::Values(WholeFightCase{3, 9, 12, 509},
                                           WholeFightCase{8, 5, 13, 499},
                                           WholeFightCase{5, 5, 20, 509},
                                           WholeFightCase{3, 5, 20, 509}));

}  // namespace
}  // namespace kite::testing
