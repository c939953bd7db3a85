// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/save_code.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kite {

namespace {

// Crockford's base32 digits in value order: a character's index in this string is its 5-bit value,
// so '0' is 0 and 'Z' is 31.
constexpr std::string_view alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::size_t bitsPerChar = 5;
// The 80-byte record holds 640 bits, which split into exactly 128 characters of 5 bits, so no bits
// are left over after the last byte.
constexpr std::size_t recordChars = saveRecordSize * 8 / bitsPerChar;  // 128
// The 24-bit check is written in 25 bits, so the first check character is always below 16.
constexpr std::size_t checkChars = 5;                                  // 25 bits, top one 0
static_assert(1 + recordChars + checkChars == saveCodeLength);
// A later layout of the code would take another version character.
constexpr unsigned version = 1;

// CRC-24 of OpenPGP: a burst of up to 24 wrong bits, which any one or two
// neighbouring wrong characters are, never goes unseen.
std::uint32_t crc24(const std::vector<unsigned char>& bytes)
{
    std::uint32_t crc = 0xB704CEu;
    for (unsigned char byte : bytes) {
        crc ^= static_cast<std::uint32_t>(byte) << 16;
        for (int bit = 0; bit < 8; ++bit) {
            crc <<= 1;
            if (crc & 0x1000000u)
                crc ^= 0x1864CFBu;
        }
    }
    // Only the low 24 bits are the check; the bit shifted into place 24 was cleared by the
    // reduction just before.
    return crc & 0xFFFFFFu;
}

// The check covers the version value as well as the record, so a changed version character also
// breaks it.
std::vector<unsigned char> checkedBytes(unsigned versionValue, const SaveBytes& bytes)
{
    std::vector<unsigned char> all;
    all.reserve(1 + bytes.size());
    all.push_back(static_cast<unsigned char>(versionValue));
    all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
}

// The value of a character as Crockford reads it, or nothing.
std::optional<unsigned> digitValue(char c)
{
    // Case never matters: lower case is raised first, then 'O' reads as '0' and 'I' or 'L' read as
    // '1'. A 'U' is not in the alphabet, so it is refused.
    if (c >= 'a' && c <= 'z')
        c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    const std::size_t at = alphabet.find(c);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<unsigned>(at);
}

// What separates groups, as typed: a Chinese keyboard gives the wide
// space and the wide dash.
bool isBlank(std::string_view character)
{
    return character == " " || character == "\t" || character == "\r" || character == "\n" ||
           character == "-" || character == "\u3000" || character == "\uFF0D";
}

// One character as typed: a well-formed UTF-8 sequence counts once, so the
// position the player is told matches what he sees; any other byte counts
// alone.
std::size_t characterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length of a UTF-8 sequence: F0–F4 take 4 bytes, E0–EF take 3 and
    // C2–DF take 2. Any other byte counts as 1 byte by itself.
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 1;
    // A sequence that is cut off at the end of the text, or whose next byte is not 80–BF, falls
    // back to one byte, so the scan always moves forward.
    if (at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (next < 0x80 || next > 0xBF)
            return 1;
    }
    return length;
}

// The character as the refusal shows it: itself, or its byte in hex when it
// is a control character or no character at all.
std::string shown(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character[0]);
    // Any multi-byte character and any printable ASCII character other than the space is shown in
    // quotes. A lone byte such as 0x07 or 0x80 is shown as "(0x07)".
    if (character.size() > 1 || (first > 0x20 && first < 0x7F))
        return "“" + std::string(character) + "”";
    constexpr std::string_view hex = "0123456789ABCDEF";
    return std::string("(0x") + hex[first >> 4] + hex[first & 15] + ")";
}

}  // namespace

std::string saveCodeOf(const SaveRecord& record)
{
    const SaveBytes bytes = encodeSaveRecord(record);
    std::string plain;
    plain.reserve(saveCodeLength);
    // The first character is the version: alphabet[1] is '1'.
    plain += alphabet[version];
    std::uint32_t pending = 0;
    std::size_t pendingBits = 0;
    for (unsigned char byte : bytes) {
        // The bits not yet written stay below pendingBits. Bits above them are never read, so it
        // does not matter when they are shifted out of the 32-bit value. For example, first byte
        // 0xFF: pending 0xFF, 8 bits, the character written is (0xFF >> 3) & 31 = 31, 'Z', and 3
        // bits are carried.
        pending = (pending << 8) | byte;
        pendingBits += 8;
        while (pendingBits >= bitsPerChar) {
            pendingBits -= bitsPerChar;
            plain += alphabet[(pending >> pendingBits) & 31u];
        }
    }
    const std::uint32_t check = crc24(checkedBytes(version, bytes));
    // i runs from 4 down to 0, so the check is written with its highest 5 bits first (shifts 20,
    // 15, 10, 5, 0).
    for (std::size_t i = checkChars; i-- > 0;)
        plain += alphabet[(check >> (i * bitsPerChar)) & 31u];

    std::string grouped;
    // A dash goes before every fifth character: 134 characters make 26 groups of five and a last
    // group of four, 159 characters in all.
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i != 0 && i % saveCodeGroup == 0)
            grouped += '-';
        grouped += plain[i];
    }
    return grouped;
}

Failure parseSaveCode(std::string_view text, SaveRecord& record)
{
    Phrase words;
    return parseSaveCode(text, record, words);
}

Failure parseSaveCode(std::string_view text, SaveRecord& record, Phrase& words)
{
    // Each refusal also stores the catalogue phrase in words and returns fill's result for the
    // template's source with the same args, so both overloads give the same answer.
    const auto refuse = [&words](const Template& t, std::vector<PhraseArg> args = {}) {
        words = phrase(t, std::move(args));
        return fill(t.source, words.args);
    };
    std::vector<unsigned> digits;
    std::size_t position = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = characterLength(text, i);
        // position counts every character as typed, blanks included, so it matches what the player
        // sees from the start of the text.
        ++position;
        if (isBlank(text.substr(i, length))) {
            i += length;
            continue;
        }
        // Only single-byte characters can be digits, so a multi-byte character that is not a blank
        // is always refused here.
        const std::optional<unsigned> value = length == 1 ? digitValue(text[i]) : std::nullopt;
        if (!value)
            return refuse(
                T("save_code.stranger", "第 {position} 个字符{character}不是存档码里的字符"),
                {number("position", static_cast<int>(position)),
                 verbatim("character", shown(text.substr(i, length)))});
        digits.push_back(*value);
        i += length;
    }
    // The length is checked before any digit is read by index, so digits[0] through digits[133]
    // exist from here on.
    if (digits.size() != saveCodeLength)
        return refuse(T("save_code.length", "存档码应有 {wanted} 个字符,这里有 {count} 个"),
                      {number("wanted", static_cast<int>(saveCodeLength)),
                       number("count", static_cast<int>(digits.size()))});

    SaveBytes bytes{};
    std::uint32_t pending = 0;
    std::size_t pendingBits = 0;
    std::size_t filled = 0;
    for (std::size_t i = 1; i <= recordChars; ++i) {
        // 128 digits of 5 bits fill exactly 80 bytes. One byte is written each time 8 or more bits
        // are pending.
        pending = (pending << bitsPerChar) | digits[i];
        pendingBits += bitsPerChar;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes[filled++] = static_cast<unsigned char>((pending >> pendingBits) & 0xFFu);
        }
    }
    std::uint32_t check = 0;
    for (std::size_t i = 1 + recordChars; i < saveCodeLength; ++i)
        check = (check << bitsPerChar) | digits[i];
    // The check is tested before the version. A mistyped version character is then reported as a
    // copying error and not as an unknown version.
    if (check != crc24(checkedBytes(digits[0], bytes)))
        return refuse(T("save_code.check", "存档码的校验不对,可能有字符抄错了"));
    if (digits[0] != version)
        return refuse(T("save_code.version", "不认识这个版本的存档码({version})"),
                      {verbatim("version", std::string(1, alphabet[digits[0]]))});

    const SaveRecord decoded = decodeSaveRecord(bytes);
    // The record is written only after whyNotLoadable accepts it, so a refused code leaves the
    // caller's record as it was.
    if (Failure failure = whyNotLoadable(decoded); !failure.empty())
        return refuse(T("save_code.unloadable", "存档码里的存档不能读取:{reason}"),
                      {verbatim("reason", failure)});
    record = decoded;
    // Success clears any phrase left from an earlier refusal.
    words = {};
    return {};
}

std::string saveCodeLink(std::string_view site, const std::string& code)
{
    // When there is no '#', find gives npos and substr keeps the whole address. "page#old" becomes
    // "page#save=" followed by the code.
    const std::size_t hash = site.find('#');
    return std::string(site.substr(0, hash)) + "#" + std::string(saveCodeFragment) + code;
}

}  // namespace kite
