// SPDX-License-Identifier: GPL-3.0-or-later
// The headless converter against small dictionaries that show each rule, and
// against the conversion library itself over every text of the game.

#include "script/text_converter.hpp"

#include <gtest/gtest.h>
#include <opencc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kite {
namespace {

// Two steps over a cutting dictionary of phrases: enough to see where the
// text is cut, which dictionary of a group wins and that a step never looks
// across a cut.
constexpr std::string_view fixture = R"(segmentation Phrases
conversion Phrases Characters
conversion Words
dictionary Phrases
头发	頭髮 頭發
发现	發現
干杯	乾杯
杯子	盃子
我的	我的
dictionary Characters
头	頭
发	發
干	幹
杯	杯
现	現
dictionary Words
杯子	杯具
乾杯子	不該出現
發現	察覺
)";

TextConverter fixtureConverter()
{
    std::string error;
    std::optional<TextConverter> converter = TextConverter::parse(std::string(fixture), &error);
    if (!converter)
        throw std::runtime_error("the fixture does not parse: " + error);
    return std::move(*converter);
}

TEST(TextConverter, CutsAtTheLongestPhraseAndKeepsOtherCharactersTogether)
{
    struct Case {
        std::string_view text;
        std::vector<std::string_view> pieces;
    };
    const Case cases[] = {
        {"", {}},
        {"头发", {"头发"}},
        {"我头发", {"我", "头发"}},
        {"我们的头发乱", {"我们的", "头发", "乱"}},
        // 干杯 starts at the first place; 杯子 would start inside it.
        {"干杯子", {"干杯", "子"}},
        {"abc\r\n发现", {"abc\r\n", "发现"}},
    };
    const TextConverter converter = fixtureConverter();
    for (const Case& c : cases) {
        const std::vector<std::string_view> pieces = converter.segments(c.text);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(TextConverter, ConvertsEachPieceStepByStep)
{
    struct Case {
        std::string_view text, converted;
    };
    const Case cases[] = {
        // The first conversion of a phrase is the one used.
        {"头发", "頭髮"},
        // The group's first dictionary wins where it has a phrase.
        {"干杯", "乾杯"},
        {"干", "幹"},
        // The later step sees 乾杯 and 子 as separate pieces: no 乾杯子.
        {"干杯子", "乾杯子"},
        {"发现", "察覺"},
        // 杯子 became 盃子 before the last step looks for 杯子.
        {"杯子", "盃子"},
        {"我的杯子", "我的盃子"},
        {"Hello 头!", "Hello 頭!"},
        // Bytes that are not UTF-8 pass through unchanged.
        {"\xff头\xe5", "\xff頭\xe5"},
    };
    const TextConverter converter = fixtureConverter();
    for (const Case& c : cases)
        EXPECT_EQ(converter.convert(c.text), c.converted) << c.text;
}

TEST(TextConverter, RefusesABrokenFile)
{
    const std::string_view broken[] = {
        "",
        "conversion a\ndictionary a\n",
        "segmentation a\ndictionary a\n",
        "segmentation b\nconversion a\ndictionary a\n",
        "segmentation a\nconversion a b\ndictionary a\n",
        "segmentation a\nconversion a\n头\t頭\ndictionary a\n",
        "segmentation a\nconversion a\ndictionary a\ndictionary a\n",
        "segmentation a\nconversion a\ndictionary a\nwhat\n",
    };
    for (const std::string_view file : broken) {
        std::string error;
        EXPECT_FALSE(TextConverter::parse(std::string(file), &error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

// ---- The game's texts, converted by the library and by the converter ----

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool hasChinese(const std::string& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Every quoted text that holds more than ASCII: the game's scene tables and
// windows, the page's own texts, and the texts the driver's scripts expect,
// which are whole texts of the story with the hero's name in them.
std::set<std::string> gameTexts()
{
    namespace fs = std::filesystem;
    const fs::path root = KITE_SOURCE_DIR;
    std::set<std::string> texts;
    const auto collect = [&](const fs::path& file, char quote) {
        const std::string text = readFile(file);
        // Each text between quotes on one line; \r\n stands for a
        // line break, any other escape for the character after it.
        for (std::size_t at = text.find(quote); at != std::string::npos;
             at = text.find(quote, at)) {
            std::string piece;
            std::size_t end = at + 1;
            for (; end < text.size() && text[end] != quote && text[end] != '\n'; ++end) {
                if (text[end] == '\\' && end + 1 < text.size()) {
                    ++end;
                    piece += text[end] == 'r' ? '\r' : text[end] == 'n' ? '\n' : text[end];
                } else {
                    piece += text[end];
                }
            }
            if (end < text.size() && text[end] == quote && hasChinese(piece))
                texts.insert(piece);
            at = end + 1;
        }
    };
    for (const char* folder : {"core", "home", "school", "outings", "romance", "frontend", "game",
                               "web/site/js", "tests/scripts"})
        for (const fs::directory_entry& entry : fs::directory_iterator(root / folder))
            if (entry.is_regular_file())
                for (const char quote : {'"', '\'', '`'})
                    if (quote == '"' || entry.path().extension() == ".js")
                        collect(entry.path(), quote);
    collect(root / "web/site/index.html", '"');
    // Lines the game builds from the hero's name and a piece.
    const std::set<std::string> pieces = texts;
    for (const char* name : {"小明", "张发财", "李云龙", "干杯", "王后"})
        for (const std::string& piece : pieces)
            texts.insert(name + piece);
    return texts;
}

class LibraryConverter {
public:
    explicit LibraryConverter(const char* config) : converter_(opencc_open(config)) {}
    ~LibraryConverter()
    {
        if (usable())
            opencc_close(converter_);
    }
    LibraryConverter(const LibraryConverter&) = delete;
    LibraryConverter& operator=(const LibraryConverter&) = delete;

    bool usable() const { return converter_ && reinterpret_cast<std::intptr_t>(converter_) != -1; }
    std::string convert(const std::string& text) const
    {
        char* converted = opencc_convert_utf8(converter_, text.data(), text.size());
        std::string out(converted ? converted : "");
        opencc_convert_utf8_free(converted);
        return out;
    }

private:
    opencc_t converter_;
};

TEST(TextConverter, ConvertsEveryGameTextAsTheLibraryDoes)
{
    const std::set<std::string> texts = gameTexts();
    ASSERT_GT(texts.size(), 1000u) << "the game's texts were not found";
    for (const char* config : {"s2twp", "s2hk"}) {
        const std::string file = std::string(KITE_SCRIPT_DICTIONARY_DIR) + "/" + config + ".txt";
        std::string error;
        const std::optional<TextConverter> ours = TextConverter::parse(readFile(file), &error);
        ASSERT_TRUE(ours) << file << ": " << error;
        const LibraryConverter library((std::string(config) + ".json").c_str());
        ASSERT_TRUE(library.usable()) << config << ": " << opencc_error();
        int different = 0;
        int changed = 0;
        for (const std::string& text : texts) {
            const std::string expected = library.convert(text);
            const std::string got = ours->convert(text);
            changed += expected != text;
            if (got != expected && ++different <= 20)
                ADD_FAILURE() << config << ": " << text << "\n  library: " << expected
                              << "\n  ours:    " << got;
        }
        EXPECT_EQ(different, 0) << config;
        // The texts really are Simplified: most of them change.
        EXPECT_GT(changed, static_cast<int>(texts.size() / 2)) << config;
    }
}

}  // namespace
}  // namespace kite
