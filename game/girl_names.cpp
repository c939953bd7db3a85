// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/girl_names.hpp"

#include "core/girls.hpp"

namespace kite {

std::string_view girlName(int index)
{
    const Girl* girl = girlByIndex(index);
    // No girl for the index gives an empty view, not a null dereference.
    return girl ? girl->name.source : std::string_view();
}

}  // namespace kite
