// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/catalogue.hpp"

#include <algorithm>
#include <charconv>
#include <vector>

namespace kite {

namespace {

// Finds the first argument named by countedBy and requires its whole value to parse as the integer
// 1, so "1" gives true while "1.0", " 1" or no such argument give false; only that first matching
// argument decides.
bool isOne(const Phrase& phrase)
{
    for (const PhraseArg& a : phrase.args) {
        if (a.name != phrase.countedBy)
            continue;
        int value = 0;
        const auto [end, error] =
            std::from_chars(a.value.data(), a.value.data() + a.value.size(), value);
        return error == std::errc() && end == a.value.data() + a.value.size() && value == 1;
    }
    return false;
}

// Chinese always takes the Chinese text; English takes the plural only when the phrase is counted,
// the count is not exactly 1 and a plural exists, so a count of "3" picks englishPlural and "1"
// picks english, which may still be empty.
std::string_view wordsIn(Language language, const CatalogueEntry& entry, const Phrase& phrase)
{
    if (language == Language::Chinese)
        return entry.chinese;
    if (!phrase.countedBy.empty() && !isOne(phrase) && !entry.englishPlural.empty())
        return entry.englishPlural;
    return entry.english;
}

}  // namespace

// The binary search relies on catalogueEntries() being sorted by id; lower_bound lands on the
// first id not below the key, so a different id there means the key is absent.
const CatalogueEntry* catalogueEntry(std::string_view id)
{
    const std::span<const CatalogueEntry> all = catalogueEntries();
    const auto found = std::lower_bound(
        all.begin(), all.end(), id,
        [](const CatalogueEntry& entry, std::string_view key) { return entry.id < key; });
    if (found == all.end() || found->id != id)
        return nullptr;
    return &*found;
}

namespace {

// An argument carrying a nested phrase is first said in the same language, with its value as the
// fallback, then passed verbatim under its own name; only the first nested phrase is used.
std::string filledIn(Language language, std::string_view words, const Phrase& phrase)
{
    std::vector<PhraseArg> args;
    args.reserve(phrase.args.size());
    for (const PhraseArg& a : phrase.args) {
        if (a.phrase.empty())
            args.push_back(a);
        else
            args.push_back(verbatim(a.name, sayIn(language, a.phrase.front(), a.value)));
    }
    return fill(words, args);
}

}  // namespace

std::string sayIn(Language language, const Phrase& phrase, std::string_view asShown)
{
    if (phrase.id.empty())
        return std::string(asShown);
    const CatalogueEntry* entry = catalogueEntry(phrase.id);
    const std::string_view words = entry ? wordsIn(language, *entry, phrase) : std::string_view();
    // Empty words cover an unknown id, an untranslated English text and an empty Chinese one, and
    // each falls back to asShown.
    if (words.empty())
        return std::string(asShown);
    return filledIn(language, words, phrase);
}

std::string sayShortIn(Language language, const Phrase& phrase)
{
    // Only English has short forms; an empty result tells the caller to keep the usual caption.
    if (language != Language::English || phrase.id.empty())
        return {};
    const CatalogueEntry* entry = catalogueEntry(phrase.id);
    if (!entry || entry->englishShort.empty())
        return {};
    return filledIn(language, entry->englishShort, phrase);
}

}  // namespace kite
