// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game_state.hpp"

#include <array>

namespace kite {

namespace {

// Sets only the int member pointer and leaves text null, which keeps the header's rule that
// exactly one of the two is set.
constexpr GameStateField number(std::string_view name, int GameState::*field)
{
    return {name, field, nullptr};
}

// The mirror of number: only the string member pointer is set.
constexpr GameStateField text(std::string_view name, std::string GameState::*field)
{
    return {name, nullptr, field};
}

// One entry for each GameState member, in the struct's order, and the array size has to match the
// count of entries: a shorter list would leave trailing entries with an empty name and both
// pointers null. The names are the keys findGameStateField looks up, so renaming one changes which
// field that name reaches.
const std::array<GameStateField, 57> fields = {
    text("playerName", &GameState::playerName),
    number("stamina", &GameState::stamina),
    number("martial", &GameState::martial),
    number("intellect", &GameState::intellect),
    number("charm", &GameState::charm),
    number("looks", &GameState::looks),
    number("temperament", &GameState::temperament),
    number("cultivation", &GameState::cultivation),
    number("sociability", &GameState::sociability),
    number("maturity", &GameState::maturity),
    number("favour", &GameState::favour),
    number("money", &GameState::money),
    number("medicine", &GameState::medicine),
    number("step", &GameState::step),
    number("musicToggle", &GameState::musicToggle),
    number("studyRoll1", &GameState::studyRoll1),
    number("courseGainA", &GameState::courseGainA),
    number("courseLossA", &GameState::courseLossA),
    number("courseLossB", &GameState::courseLossB),
    text("courseGoodText", &GameState::courseGoodText),
    text("courseBadText", &GameState::courseBadText),
    number("studyRoll2", &GameState::studyRoll2),
    number("studyRoll3", &GameState::studyRoll3),
    number("studyRoll4", &GameState::studyRoll4),
    number("studyRoll5", &GameState::studyRoll5),
    number("courseId", &GameState::courseId),
    number("courseGainB", &GameState::courseGainB),
    number("year", &GameState::year),
    number("month", &GameState::month),
    number("day", &GameState::day),
    number("runawayDays", &GameState::runawayDays),
    number("heroAttackTick", &GameState::heroAttackTick),
    number("enemyAttackTick", &GameState::enemyAttackTick),
    number("enemyStamina", &GameState::enemyStamina),
    number("heroDamage", &GameState::heroDamage),
    number("enemyDamage", &GameState::enemyDamage),
    number("medicinePrice", &GameState::medicinePrice),
    number("jobWage", &GameState::jobWage),
    text("girlName", &GameState::girlName),
    number("dateAnswerRoll", &GameState::dateAnswerRoll),
    number("calledGirl", &GameState::calledGirl),
    number("dateSceneRoll", &GameState::dateSceneRoll),
    number("walkHomeRoll", &GameState::walkHomeRoll),
    number("confessionPhase", &GameState::confessionPhase),
    number("finalScore", &GameState::finalScore),
    number("outcomeClass", &GameState::outcomeClass),
    number("randomGirl", &GameState::randomGirl),
    number("callerGirl", &GameState::callerGirl),
    number("schoolVisits", &GameState::schoolVisits),
    number("girlsMet", &GameState::girlsMet),
    number("homeDraw", &GameState::homeDraw),
    number("schoolDraw", &GameState::schoolDraw),
    number("shopVisits", &GameState::shopVisits),
    number("jobVisits", &GameState::jobVisits),
    number("streetWins", &GameState::streetWins),
    number("portraitClicks", &GameState::portraitClicks),
    number("calendarClicks", &GameState::calendarClicks),
};

}  // namespace

// Returns a view of the static array, which stays valid for the whole run.
std::span<const GameStateField> gameStateFields()
{
    return fields;
}

// Searches all entries one by one and returns the first exact, case-sensitive match of the name,
// or nullptr when no field has that name.
const GameStateField* findGameStateField(std::string_view name)
{
    for (const GameStateField& f : fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

}  // namespace kite
