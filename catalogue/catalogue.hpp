// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts in the languages a view can show them in: each text of
// the catalogue by its identity, with the Chinese it was written in and its
// English, built from the PO files when the game is built.

#include "platform/phrase.hpp"

#include <span>
#include <string>
#include <string_view>

namespace kite {

struct CatalogueEntry {
    std::string_view id;
    std::string_view chinese;
    std::string_view english;        // empty: not translated yet
    std::string_view englishPlural;  // a counted text's words for any number but 1
    // A caption's words for a control too small for `english`; empty: none.
    std::string_view englishShort;
};

// Every text, sorted by id.
std::span<const CatalogueEntry> catalogueEntries();
// The text of an id; nullptr for an id the catalogue does not have.
const CatalogueEntry* catalogueEntry(std::string_view id);

enum class Language { Chinese, English };

// What a phrase says in a language. Words from outside the catalogue are
// said as they are; a text the language lacks, and a phrase the catalogue
// does not know, are said as the game said them, in `asShown`.
std::string sayIn(Language language, const Phrase& phrase, std::string_view asShown);
// The shorter form of a caption in a language, filled like sayIn; empty
// where the catalogue gives none.
std::string sayShortIn(Language language, const Phrase& phrase);

}  // namespace kite
