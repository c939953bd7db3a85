// SPDX-License-Identifier: GPL-3.0-or-later
// The English of the catalogue against its Chinese, and phrases said in
// either language.

#include "catalogue/catalogue.hpp"
#include "play/language_choice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kite {
namespace {

// Names are sorted so the languages may order arguments differently. Repeated names are kept, so a
// repeat must appear as often in both languages.
std::vector<std::string> sortedArguments(std::string_view text)
{
    std::vector<std::string> names = argumentNames(text);
    std::sort(names.begin(), names.end());
    return names;
}

// Every English form, and each plural form that is present, must use exactly the arguments of the
// Chinese.
TEST(Catalogue, EveryTextHasEnglishWithTheSameArguments)
{
    ASSERT_FALSE(catalogueEntries().empty());
    for (const CatalogueEntry& entry : catalogueEntries()) {
        EXPECT_FALSE(entry.english.empty()) << entry.id << " has no English";
        EXPECT_EQ(sortedArguments(entry.english), sortedArguments(entry.chinese)) << entry.id;
        if (!entry.englishPlural.empty()) {
            EXPECT_EQ(sortedArguments(entry.englishPlural), sortedArguments(entry.chinese))
                << entry.id;
        }
    }
}

TEST(Catalogue, IsSortedByIdWithoutDuplicates)
{
    const auto entries = catalogueEntries();
    // Strictly increasing neighbours prove the order and the absence of duplicate ids in one pass.
    for (std::size_t i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].id, entries[i].id);
    EXPECT_EQ(catalogueEntry("no.such.text"), nullptr);
    ASSERT_NE(catalogueEntry("girl.linger"), nullptr);
    EXPECT_EQ(catalogueEntry("girl.linger")->chinese, "灵儿");
}

struct SayCase {
    const char* what;
    Phrase phrase;
    std::string shown;
    std::string chinese;
    std::string english;
};

// Fields go in Phrase's order: id, the argument that picks the plural, then the arguments. An
// empty countedBy means no plural choice.
Phrase withArgs(std::string id, std::vector<PhraseArg> args, std::string countedBy = {})
{
    return Phrase{std::move(id), std::move(countedBy), std::move(args)};
}

TEST(Catalogue, SaysAPhraseInEitherLanguage)
{
    // A count of 1 is said as "dose", while both 0 and other counts take the plural. An empty id
    // says its single verbatim argument, and an unknown id falls back to the shown text in both
    // languages.
    const std::vector<SayCase> cases = {
        {"a girl's line: her name from the catalogue, the typed name as typed",
         withArgs("confession.asks_why",
                  {term("girl", T("girl.linger", "灵儿")), verbatim("name", "小明")}),
         "灵儿:小明同学,不知道你找我有什么事?", "灵儿:小明同学,不知道你找我有什么事?",
         "Ling'er: 小明, what did you want to see me about?"},
        {"a date names its month",
         withArgs("date.label",
                  {number("year", 1999), term("month", T("month.9", "9")), number("day", 1)}),
         "1999 年 9 月 1 日", "1999 年 9 月 1 日", "September 1, 1999"},
        {"one dose",
         withArgs("home.click_drawer", {number("money", 0), number("medicine", 1)}, "medicine"), "",
         "查看抽屉里的东西:\r\n金钱:0 元\r\n药品:1 个",
         "A look inside the drawer:\r\nMoney: 0 yuan\r\nMedicine: 1 dose"},
        {"no doses is plural too",
         withArgs("home.click_drawer", {number("money", 0), number("medicine", 0)}, "medicine"), "",
         "查看抽屉里的东西:\r\n金钱:0 元\r\n药品:0 个",
         "A look inside the drawer:\r\nMoney: 0 yuan\r\nMedicine: 0 doses"},
        {"words from outside the catalogue stay as shown",
         withArgs("", {verbatim("text", "kite3.example.org")}), "kite3.example.org",
         "kite3.example.org", "kite3.example.org"},
        {"an id the catalogue lacks says what was shown", withArgs("no.such.text", {}), "原文",
         "原文", "原文"},
    };
    for (const SayCase& c : cases) {
        EXPECT_EQ(sayIn(Language::Chinese, c.phrase, c.shown), c.chinese) << c.what;
        EXPECT_EQ(sayIn(Language::English, c.phrase, c.shown), c.english) << c.what;
    }
}

TEST(Catalogue, ShortFormsAreShorterWithTheSameArguments)
{
    for (const CatalogueEntry& entry : catalogueEntries()) {
        if (entry.englishShort.empty())
            continue;
        // A short form must be strictly shorter than the full English.
        EXPECT_LT(entry.englishShort.size(), entry.english.size()) << entry.id;
        EXPECT_EQ(sortedArguments(entry.englishShort), sortedArguments(entry.chinese)) << entry.id;
    }
}

TEST(Catalogue, SaysTheShortFormOfACaptionInEnglishOnly)
{
    // sayShortIn returns an empty string whenever there is no short form: in Chinese, for captions
    // without one, for verbatim text and for unknown ids.
    const struct {
        const char* what;
        Language language;
        Phrase phrase;
        std::string shorter;
    } cases[] = {
        {"a caption with a short form", Language::English, withArgs("main.button.yes", {}), "Y"},
        {"Chinese has none", Language::Chinese, withArgs("main.button.yes", {}), ""},
        {"a caption without one", Language::English, withArgs("main.button.continue", {}), ""},
        {"words from outside the catalogue", Language::English,
         withArgs("", {verbatim("text", "kite3.example.org")}), ""},
        {"an id the catalogue lacks", Language::English, withArgs("no.such.text", {}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sayShortIn(c.language, c.phrase), c.shorter) << c.what;
}

TEST(LanguageChoice, FollowsTheMessagesLocaleOfTheDesktop)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::string locale;
    };
    // Per these rows: LANGUAGE's first entry before ':' wins even over LC_ALL=C, then LC_ALL,
    // LC_MESSAGES and LANG. An empty string counts as unset, and all unset gives "".
    const std::vector<Case> cases = {
        {nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", "en_GB.UTF-8"},
        {nullptr, nullptr, "zh_TW.UTF-8", "en_GB.UTF-8", "zh_TW.UTF-8"},
        {nullptr, "C", "zh_TW.UTF-8", "en_GB.UTF-8", "C"},
        {"de:en", "C", nullptr, "zh_CN.UTF-8", "de"},
        {"", "", "", "fr_FR", "fr_FR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messagesLocale(c.language, c.lcAll, c.lcMessages, c.lang), c.locale) << c.locale;

    // Only non-Chinese locales give English. Empty, C, C.UTF-8, POSIX and any zh locale give
    // Chinese.
    const std::vector<std::pair<const char*, Language>> languages = {
        {"", Language::Chinese},
        {"C", Language::Chinese},
        {"C.UTF-8", Language::Chinese},
        {"POSIX", Language::Chinese},
        {"zh_CN.UTF-8", Language::Chinese},
        {"zh_HK", Language::Chinese},
        {"en_US.UTF-8", Language::English},
        {"de_DE", Language::English},
    };
    for (const auto& [locale, language] : languages)
        EXPECT_EQ(languageForLocale(locale), language) << locale;
}

TEST(LanguageChoice, ThePlayersChoiceComesBeforeTheSystems)
{
    // Only ScriptChoice::System consults the locale; any other choice overrides it. Tags other
    // than zh_CN, zh_TW and en, the empty tag included, map to no choice.
    EXPECT_EQ(chosenLanguage(ScriptChoice::System, "en_US.UTF-8"), Language::English);
    EXPECT_EQ(chosenLanguage(ScriptChoice::System, "zh_TW.UTF-8"), Language::Chinese);
    EXPECT_EQ(chosenLanguage(ScriptChoice::English, "zh_CN.UTF-8"), Language::English);
    EXPECT_EQ(chosenLanguage(ScriptChoice::Traditional, "en_US.UTF-8"), Language::Chinese);
    EXPECT_EQ(chosenLanguage(ScriptChoice::Simplified, "en_US.UTF-8"), Language::Chinese);
    EXPECT_EQ(scriptChoiceForLanguageTag("zh_CN"), ScriptChoice::Simplified);
    EXPECT_EQ(scriptChoiceForLanguageTag("zh_TW"), ScriptChoice::Traditional);
    EXPECT_EQ(scriptChoiceForLanguageTag("en"), ScriptChoice::English);
    EXPECT_EQ(scriptChoiceForLanguageTag("fr"), std::nullopt);
    EXPECT_EQ(scriptChoiceForLanguageTag(""), std::nullopt);
}

}  // namespace
}  // namespace kite
