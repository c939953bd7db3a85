// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/pad_json.hpp"

#include "play/actions.hpp"
#include "play/pad_bindings.hpp"

#include <nlohmann/json.hpp>

namespace kite {

std::string padBindingsJson()
{
    // An explicit array, so "buttons" is [] rather than null when there are no bindings.
    nlohmann::json buttons = nlohmann::json::array();
    for (const PadBinding& binding : padBindings()) {
        const PadCommand& command = binding.command;
        // Each command is split into three names (kind, action, direction) for the page.
        buttons.push_back({{"name", binding.name},
                           {"index", binding.standardIndex},
                           {"does", padCommandKindName(command.kind)},
                           {"action", actionName(command.action)},
                           {"direction", padDirectionName(command.direction)},
                           {"repeats", binding.repeats}});
    }
    const nlohmann::json table = {{"deadZone", padDeadZone},
                                  {"repeatDelayMs", padRepeatDelayMs},
                                  {"repeatPeriodMs", padRepeatPeriodMs},
                                  {"buttons", buttons}};
    // Plain nlohmann::json keeps object keys sorted, so members come out alphabetically; dump()
    // with no arguments gives one compact line.
    return table.dump();
}

}  // namespace kite
