#pragma once
// Running away as far as the thugs, ready for a flight or a fight.

#include "tests/outings/outings_fixture.hpp"

namespace kite::testing {

class RoadFixture : public OutingsFixture {
protected:
    RoadFixture()
    {
        state().stamina = 100;
        state().martial = 10;
    }

    // 离家出走 and 是: the next press sets out.
    void agreeToRunAway()
    {
        click(w().Command11);
        click(w().Option1);
        pressContinue();  // 300
    }
    // Sets out and walks the eleven days of the road.
    void walkTheRoad()
    {
        agreeToRunAway();
        pressContinue();  // 350
        clock.advance(11000);
    }
    // Walks the road and plays the thugs' lines up to their question (404).
    void meetThugs()
    {
        walkTheRoad();
        pressContinue(5);
    }
    // Meets the thugs and answers 是: the next press shows the first status.
    void startFight()
    {
        meetThugs();
        click(w().Option1);
        pressContinue();  // 405
    }
    // One blow each way: the status (410), 是 (411), then the two turns
    // played to their end; a beaten gang ends it after five seconds.
    void exchangeBlows(int heroDamage, int thugDamage)
    {
        pressContinue();  // 410
        click(w().Option1);
        rnd({blowDrawing(heroDamage, state().martial, 3)});
        const bool wins = state().enemyStamina - heroDamage < 0;
        if (!wins)
            rnd({blowDrawing(thugDamage, state().martial, 2)});
        pressContinue();  // 411
        clock.advance(wins ? 5000 : 8000);
    }
    // A fight won with one blow: the next press plays step 500.
    void winFight()
    {
        startFight();
        state().enemyStamina = 3;
        exchangeBlows(5, 0);
    }
    // A fight lost to the thugs' first blow, with the losses drawn.
    void loseFight(int martialLoss = 10, int temperamentLoss = 5)
    {
        startFight();
        state().stamina = 5;
        rnd({blowDrawing(3, state().martial, 3), blowDrawing(5, state().martial, 2),
             drawing(martialLoss, 5, 10), drawing(temperamentLoss, 10, 5)});
        pressContinue();  // 410
        click(w().Option1);
        pressContinue();  // 411
        clock.advance(8000);
    }
};

}  // namespace kite::testing
