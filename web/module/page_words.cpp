// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/page_words.hpp"

#include <nlohmann/json.hpp>

namespace kite {

std::string pageWordsJson()
{
    nlohmann::ordered_json words = nlohmann::ordered_json::object();
    // Keeps only "page." ids that have English; ordered_json leaves them in catalogue order.
    for (const CatalogueEntry& entry : catalogueEntries())
        if (entry.id.starts_with("page.") && !entry.english.empty())
            words[std::string(entry.id)] = entry.english;
    return words.dump();
}

std::string sayChinese(Language language, std::string_view chinese)
{
    if (language == Language::Chinese)
        return std::string(chinese);
    for (const CatalogueEntry& entry : catalogueEntries())
        if (entry.chinese == chinese && argumentNames(entry.chinese).empty() &&
            !entry.english.empty())
            return std::string(entry.english);
    return std::string(chinese);
}

}  // namespace kite
