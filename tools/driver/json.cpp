// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/driver/json.hpp"

namespace kite::json {

// An indent of -1 gives compact output with no newlines, and the replace handler substitutes
// U+FFFD for invalid UTF-8 instead of throwing, so any text still yields one valid JSON line.
std::string line(const Value& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ok()
{
    return line({{"ok", true}});
}

std::string error(std::string_view why)
{
    return line({{"ok", false}, {"error", why}});
}

}  // namespace kite::json
