// SPDX-License-Identifier: GPL-3.0-or-later
// The 存档码: records there and back, every refusal with its reason and the
// record untouched, any one mistyped or swapped character caught, a code
// read aloud and typed in lower case with blanks, and random text.

#include "play/save_code.hpp"
#include "tests/play/save_code_properties.hpp"
#include "tests/play/shelf_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// The 32 characters a code may hold, each standing for the 5-bit value of its index. They are
// digits and capitals without I, L, O and U: the tests below expect I, L and O read as 1 and 0,
// and U refused.
constexpr std::string_view crockford = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

std::string plainCode(const SaveRecord& record)
{
    // Strips the separators so that a test can change, swap or drop one character by index without
    // landing on a dash.
    return test::codeCharacters(saveCodeOf(record));
}

SaveRecord recordOf(std::initializer_list<float> values)
{
    // Values past the list keep whatever a default SaveRecord holds. A list longer than the
    // record's values would write out of range.
    SaveRecord record;
    std::size_t i = 0;
    for (float v : values)
        record.values[i++] = v;
    return record;
}

// The CRC the code carries, written again from its definition (OpenPGP's
// CRC-24) so that a code can be made for another version or a broken record.
std::uint32_t referenceCrc24(const std::vector<unsigned char>& bytes)
{
    // Each byte goes into bits 16 to 23 of a 24-bit register, then eight shifts follow. When a
    // shift carries into bit 24, the XOR with 0x1864CFB clears that bit and folds in the rest.
    std::uint32_t crc = 0xB704CE;
    for (unsigned char b : bytes) {
        crc ^= static_cast<std::uint32_t>(b) << 16;
        for (int i = 0; i < 8; ++i) {
            crc <<= 1;
            if (crc & 0x1000000)
                crc ^= 0x1864CFB;
        }
    }
    return crc & 0xFFFFFF;
}

// A code for any version and any 80 bytes, with a check that holds.
std::string handMadeCode(unsigned version, const SaveBytes& bytes)
{
    // The first character is the version used as an alphabet index, so the version must be below
    // 32.
    std::string code(1, crockford[version]);
    std::uint32_t pending = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        pending = (pending << 8) | b;
        bits += 8;
        while (bits >= 5) {
            bits -= 5;
            // Five bits are written, top first, whenever at least five are pending. 80 bytes are
            // 640 bits, exactly 128 characters with none left over, so with the version and five
            // check characters a code has 134. Overflow of pending is harmless: only the low bits
            // still counted by bits are read.
            code += crockford[(pending >> bits) & 31];
        }
    }
    // The check covers the version byte too. A hand-made code for version 2 therefore passes its
    // check, and the reader must refuse it for the version alone.
    std::vector<unsigned char> checked{static_cast<unsigned char>(version)};
    checked.insert(checked.end(), bytes.begin(), bytes.end());
    const std::uint32_t crc = referenceCrc24(checked);
    // The 24 check bits are written as five characters, most significant first. The first takes
    // only the top 4 bits, since 5 × 5 = 25.
    for (int i = 4; i >= 0; --i)
        code += crockford[(crc >> (5 * i)) & 31];
    return code;
}

TEST(SaveCodeCheck, IsOpenPgpsCrc24)
{
    const std::string check = "123456789";
    // Pins the hand-written CRC to a known result for the nine-digit string. Hand-made codes then
    // pass the reader's check, and their refusals come from the version or the loader.
    EXPECT_EQ(referenceCrc24({check.begin(), check.end()}), 0x21CF02u);
}

TEST(SaveCode, RecordsComeBackExactly)
{
    // The largest and smallest whole values are the edges a round trip must keep exactly.
    const float most = static_cast<float>(largestExactWhole);
    const struct Case {
        const char* name;
        SaveRecord record;
    } cases[] = {
        {"all zero", SaveRecord{}},
        {"a game under way",
         recordOf({60, 10, 12, 5, 8, 30, 4, 9, 2, 15, 40, 1200, 1999, 9, 3, 1, 12, 2, 1, 0})},
        {"largest whole numbers",
         recordOf({most, most, most, most, most, most, most, most, most, most,
                   most, most, most, most, most, most, most, most, most, most})},
        {"smallest whole numbers",
         recordOf({-most, -most, -most, -most, -most, -most, -most, -most, -most, -most,
                   -most, -most, -most, -most, -most, -most, -most, -most, -most, -most})},
        {"negative zero and ones",
         recordOf({-0.0f, 1, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1, 0, 1, -1, 0, 1})},
        {"every field its own", recordFrom(500)},
    };
    for (const Case& c : cases) {
        const std::string code = saveCodeOf(c.record);
        SaveRecord back;
        ASSERT_EQ(parseSaveCode(code, back), "") << c.name << ": " << code;
        // Compares encoded bytes, not values. -0.0f equals 0.0f as a float, so only the bytes
        // would show a lost sign.
        EXPECT_EQ(encodeSaveRecord(back), encodeSaveRecord(c.record)) << c.name;
    }
}

TEST(SaveCode, IsAVersionCharacterAndGroupsOfFiveOfItsAlphabet)
{
    const std::string code = saveCodeOf(recordFrom(7));
    const std::string plain = test::codeCharacters(code);
    // The 134 counted are the version, 128 data and 5 check characters, dashes dropped.
    ASSERT_EQ(plain.size(), saveCodeLength);
    EXPECT_EQ(plain[0], '1');
    EXPECT_EQ(plain.find_first_not_of(crockford), std::string::npos) << code;
    for (std::size_t i = 0; i < code.size(); ++i)
        EXPECT_EQ(code[i] == '-', i % 6 == 5) << "at " << i << " of " << code;
    EXPECT_NE(saveCodeOf(recordFrom(8)), code);
}

TEST(SaveCode, EveryKindOfRefusalSaysWhyAndLeavesTheRecordAlone)
{
    const std::string good = saveCodeOf(recordFrom(3));
    // These build codes carrying values the loader refuses. Each value is four bytes, so the NaN
    // goes into bytes 8 to 11 (the third field, 魅力 in its reason) and 0.5 into bytes 0 to 3 (the
    // first, 体力). handMadeCode gives both a check that holds.
    SaveBytes nan = encodeSaveRecord(recordFrom(3));
    const SaveBytes nanBits = encodeSaveRecord(recordOf({std::numeric_limits<float>::quiet_NaN()}));
    std::copy(nanBits.begin(), nanBits.begin() + 4, nan.begin() + 8);  // 魅力
    SaveBytes fraction = encodeSaveRecord(recordFrom(3));
    const SaveBytes halfBits = encodeSaveRecord(recordOf({0.5f}));
    std::copy(halfBits.begin(), halfBits.begin() + 4, fraction.begin());  // 体力

    std::string changed = plainCode(recordFrom(3));
    // Flipping between A and B makes the character differ whatever it was.
    changed[40] = changed[40] == 'A' ? 'B' : 'A';

    // Positions in reasons count from 1 over the text as given, separators included. A whole UTF-8
    // character counts once, and a lone byte that forms none is shown in hex.
    const struct Case {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"a letter the alphabet leaves out", "1U" + good.substr(2),
         "第 2 个字符“U”不是存档码里的字符"},
        {"punctuation after the separators", good.substr(0, 6) + "*" + good.substr(7),
         "第 7 个字符“*”不是存档码里的字符"},
        {"a Chinese character counts once", "存档" + good, "第 1 个字符“存”不是存档码里的字符"},
        {"a control character", good.substr(0, 3) + "\x07" + good.substr(3),
         "第 4 个字符(0x07)不是存档码里的字符"},
        {"half a Chinese character before a line end", "1\xD7\r\n" + good,
         "第 2 个字符(0xD7)不是存档码里的字符"},
        {"empty", "", "存档码应有 134 个字符,这里有 0 个"},
        {"one character short", good.substr(0, good.size() - 1),
         "存档码应有 134 个字符,这里有 133 个"},
        {"one character more", good + "0", "存档码应有 134 个字符,这里有 135 个"},
        {"a character changed", changed, "存档码的校验不对,可能有字符抄错了"},
        {"a later version", handMadeCode(2, encodeSaveRecord(recordFrom(3))),
         "不认识这个版本的存档码(2)"},
        {"a value that is not a number", handMadeCode(1, nan),
         "存档码里的存档不能读取:存档文件已损坏,魅力的数值无效"},
        {"a value that is not whole", handMadeCode(1, fraction),
         "存档码里的存档不能读取:存档文件已损坏,体力的数值无效"},
    };
    for (const Case& c : cases) {
        // Filled with other values before each parse, so any write by a refusing reader shows
        // against recordFrom(900).
        SaveRecord record = recordFrom(900);
        EXPECT_EQ(parseSaveCode(c.text, record), c.reason) << c.name;
        EXPECT_EQ(record.values, recordFrom(900).values) << c.name;
    }
}

TEST(SaveCode, AnyOneMistypedCharacterIsCaught)
{
    // Covers two records × 134 places × 31 other characters, the version place among them.
    for (const SaveRecord& record : {SaveRecord{}, recordFrom(1999)}) {
        const std::string plain = plainCode(record);
        for (std::size_t at = 0; at < plain.size(); ++at) {
            for (char typed : crockford) {
                if (typed == plain[at])
                    continue;
                std::string wrong = plain;
                wrong[at] = typed;
                SaveRecord read;
                // Only a refusal is required. A change at the version place may be refused for its
                // version rather than for the check.
                ASSERT_NE(parseSaveCode(wrong, read), "") << "at " << at << ": " << typed;
            }
        }
    }
}

TEST(SaveCode, TwoNeighboursSwappedAreCaught)
{
    const std::string plain = plainCode(recordFrom(1999));
    for (std::size_t at = 0; at + 1 < plain.size(); ++at) {
        // Equal neighbours would swap to the same text, which must be accepted.
        if (plain[at] == plain[at + 1])
            continue;
        std::string swapped = plain;
        std::swap(swapped[at], swapped[at + 1]);
        SaveRecord read;
        EXPECT_NE(parseSaveCode(swapped, read), "") << "at " << at;
    }
}

TEST(SaveCode, ACodeReadAloudAndTypedLooselyIsTakenIn)
{
    const SaveRecord record = recordFrom(1999);
    const std::string code = saveCodeOf(record);
    std::string lower;
    for (char c : code)
        lower += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string heard;  // 0 heard as O, 1 as I or l
    for (char c : test::codeCharacters(code))
        heard += c == '0' ? 'O' : c == '1' ? (heard.size() % 2 ? 'I' : 'l') : c;
    std::string wide;  // groups apart as a Chinese keyboard puts them
    for (char c : code) {
        if (c == '-')
            wide += "\u3000";
        else
            wide += c;
    }
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"lower case, blanks for dashes", lower},
        {"letters for the digits that look like them", heard},
        {"wide blanks", wide},
        {"across lines", "  " + code.substr(0, 60) + "\r\n" + code.substr(60) + "\n"},
        {"no separators", test::codeCharacters(code)},
    };
    // Without a 0 or 1 in the code, heard would equal the plain code and test no mapping.
    ASSERT_NE(code.find_first_of("01"), std::string::npos) << "the heard case tests nothing";
    for (const Case& c : cases) {
        SaveRecord read;
        ASSERT_EQ(parseSaveCode(c.text, read), "") << c.name << ": " << c.text;
        EXPECT_EQ(read.values, record.values) << c.name;
    }
}

TEST(SaveCode, TheLinkCarriesTheCodeInItsFragment)
{
    // The code goes into a save= fragment after the base. An existing fragment is replaced, not
    // kept.
    EXPECT_EQ(saveCodeLink("https://example.org/kite/", "1ABCD-EF"),
              "https://example.org/kite/#save=1ABCD-EF");
    EXPECT_EQ(saveCodeLink("https://example.org/kite/index.html#old", "1ABCD"),
              "https://example.org/kite/index.html#save=1ABCD");
}

// A bounded, seeded run of what the fuzzer does at length: near-misses of
// real codes (a character changed, dropped, doubled or swapped, case and
// separators changed) and plain noise.
TEST(SaveCodeRandomInput, EveryTextIsARecordsOwnCodeOrRefused)
{
    // A fixed seed makes every run the same, so a failing round number can be replayed.
    std::mt19937 gen(20261214);
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        SaveRecord record;
        for (float& v : record.values)
            v = static_cast<float>(std::uniform_int_distribution<int>(-50000, 50000)(gen));
        std::string text = saveCodeOf(record);
        // Zero edits, about a quarter of rounds, leaves a real code that must be accepted. One to
        // three edits usually give a near-miss.
        const int edits = std::uniform_int_distribution<int>(0, 3)(gen);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at =
                std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(gen);
            switch (std::uniform_int_distribution<int>(0, 5)(gen)) {
            // The six edits are: an alphabet character, a drop, a doubled character, a swap with
            // the next, lower case, and any byte at all.
            case 0: text[at] = crockford[static_cast<std::size_t>(byte(gen) % 32)]; break;
            case 1: text.erase(at, 1); break;
            case 2: text.insert(at, 1, text[at]); break;
            case 3:
                // A swap at the last character does nothing.
                if (at + 1 < text.size())
                    std::swap(text[at], text[at + 1]);
                break;
            case 4:
                text[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
                break;
            default: text[at] = static_cast<char>(byte(gen)); break;
            }
        }
        // Every tenth round replaces the text with 0 to 255 random bytes.
        if (round % 10 == 0) {
            text.clear();
            for (int i = byte(gen); i > 0; --i)
                text += static_cast<char>(byte(gen));
        }
        // A text passes only if it is refused cleanly or read as exactly some record's own code.
        ASSERT_EQ(test::saveCodeProblem(text), "") << "round " << round << ": " << text;
        SaveRecord read;
        accepted += parseSaveCode(text, read).empty() ? 1 : 0;
    }
    // Both sides of the reader were reached.
    EXPECT_GT(accepted, 100);
    EXPECT_LT(accepted, 3900);
}

}  // namespace
}  // namespace kite::testing
