// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ability_sheet.hpp"

#include "core/game_state.hpp"
#include "core/main_window.hpp"
#include "play/save_shelf.hpp"

namespace kite {

// Each figure is read from the record through a pointer to its GameState member. The three lines
// go to lines() in the books' order.
std::string abilitySheetOf(const SaveRecord& record)
{
    const auto value = [&record](int GameState::*field) { return num(savedValue(record, field)); };
    return lines({"现在你的成熟度:" + value(&GameState::maturity),
                  "体力:" + value(&GameState::stamina) + "  武力:" + value(&GameState::martial) +
                      "  智力:" + value(&GameState::intellect) +
                      "  魅力:" + value(&GameState::charm),
                  "容姿:" + value(&GameState::looks) + "  气质:" + value(&GameState::temperament) +
                      "  修养:" + value(&GameState::cultivation) +
                      "  交际:" + value(&GameState::sociability)});
}

// Each placeholder in braces is paired by name with the argument built for it below. Renaming one
// means renaming the other.
Phrase abilitySheetWordsOf(const SaveRecord& record)
{
    // The lines abilitySheetOf writes, as the room's books say them.
    static constexpr Template sheet =
        T("ability_sheet",
          "现在你的成熟度:{maturity}\r\n"
          "体力:{stamina}  武力:{martial}  智力:{intellect}  魅力:{charm}\r\n"
          "容姿:{looks}  气质:{temperament}  修养:{cultivation}  交际:{sociability}");
    // Pairs a placeholder name with the saved figure as a number argument, the counterpart of
    // num() above.
    const auto value = [&record](std::string_view name, int GameState::*field) {
        return number(name, savedValue(record, field));
    };
    return phrase(sheet,
                  {value("maturity", &GameState::maturity), value("stamina", &GameState::stamina),
                   value("martial", &GameState::martial), value("intellect", &GameState::intellect),
                   value("charm", &GameState::charm), value("looks", &GameState::looks),
                   value("temperament", &GameState::temperament),
                   value("cultivation", &GameState::cultivation),
                   value("sociability", &GameState::sociability)});
}

}  // namespace kite
