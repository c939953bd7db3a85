// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The driver's answers as JSON: members keep the order in which they are set.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace kite::json {

using Value = nlohmann::ordered_json;

// One line of compact JSON, UTF-8 as it is. Bytes that are not UTF-8 (a
// name set by hand, say) become U+FFFD, so the line always parses.
std::string line(const Value& value);

std::string ok();
std::string error(std::string_view why);

}  // namespace kite::json
