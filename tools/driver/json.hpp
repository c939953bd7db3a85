#pragma once
// Just enough JSON writing for the driver's answers.

#include <string>
#include <string_view>

namespace kite::json {

std::string quote(std::string_view text);

inline std::string ok()
{
    return R"({"ok":true})";
}

inline std::string error(std::string_view why)
{
    return R"({"ok":false,"error":)" + quote(why) + "}";
}

}  // namespace kite::json
