// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state of one game, in the fields' declared order.

#include <span>
#include <string>
#include <string_view>

namespace kite {

struct GameState {
    std::string playerName;
    int stamina = 0;      // 体力
    int martial = 0;      // 武力
    int intellect = 0;    // 智力
    int charm = 0;        // 魅力
    int looks = 0;        // 容姿
    int temperament = 0;  // 气质
    int cultivation = 0;  // 修养
    int sociability = 0;  // 交际
    int maturity = 0;     // 成熟度
    int favour = 0;       // 好感度: the girls' general affection
    int money = 0;        // 金钱, in 元
    int medicine = 0;     // 药品
    int step = 0;         // scene step of the Continue button
    int musicToggle = 0;
    int studyRoll1 = 0;
    int courseGainA = 0;
    int courseLossA = 0;
    int courseLossB = 0;
    std::string courseGoodText;
    std::string courseBadText;
    int studyRoll2 = 0;
    int studyRoll3 = 0;
    int studyRoll4 = 0;
    int studyRoll5 = 0;
    int courseId = 0;
    int courseGainB = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int runawayDays = 0;
    int heroAttackTick = 0;
    int enemyAttackTick = 0;
    int enemyStamina = 0;
    int heroDamage = 0;
    int enemyDamage = 0;
    int medicinePrice = 0;
    int jobWage = 0;
    std::string girlName;
    int dateAnswerRoll = 0;
    int calledGirl = 0;
    int dateSceneRoll = 0;
    int walkHomeRoll = 0;
    int confessionPhase = 0;
    int finalScore = 0;
    int outcomeClass = 0;
    int randomGirl = 0;
    int callerGirl = 0;
    int schoolVisits = 0;
    int girlsMet = 0;
    int homeDraw = 0;
    int schoolDraw = 0;
    int shopVisits = 0;
    int jobVisits = 0;
    int streetWins = 0;
    int portraitClicks = 0;
    int calendarClicks = 0;
};

// One field by name, for the driver and for debugging: exactly one of the
// two member pointers is set.
struct GameStateField {
    std::string_view name;
    int GameState::*number = nullptr;
    std::string GameState::*text = nullptr;
};

// Every field, in declared order.
std::span<const GameStateField> gameStateFields();
const GameStateField* findGameStateField(std::string_view name);

}  // namespace kite
