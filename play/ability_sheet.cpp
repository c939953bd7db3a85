// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/ability_sheet.hpp"

#include "core/game_state.hpp"
#include "core/main_window.hpp"
#include "play/save_shelf.hpp"

namespace kite {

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

}  // namespace kite
