// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/read_texts.hpp"

#include "play/atomic_file.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <utility>

namespace kite {

namespace {

// The file keeps a 64-bit digest of each text rather than the text: small,
// and the same for the same words in every game.
constexpr std::string_view header = "kite3 read texts 1\n";
constexpr std::size_t digitsPerLine = 16;

std::uint64_t digest(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

bool blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Every digest of the file, or nothing at all when any line is wrong.
std::vector<std::uint64_t> parse(std::string_view bytes)
{
    if (!bytes.starts_with(header))
        return {};
    bytes.remove_prefix(header.size());
    std::vector<std::uint64_t> digests;
    while (!bytes.empty()) {
        if (bytes.size() < digitsPerLine + 1 || bytes[digitsPerLine] != '\n')
            return {};
        std::uint64_t value = 0;
        const char* end = bytes.data() + digitsPerLine;
        const auto [stop, error] = std::from_chars(bytes.data(), end, value, 16);
        if (error != std::errc() || stop != end)
            return {};
        digests.push_back(value);
        bytes.remove_prefix(digitsPerLine + 1);
    }
    return digests;
}

std::string encode(const std::vector<std::uint64_t>& digests)
{
    std::string bytes(header);
    bytes.reserve(header.size() + digests.size() * (digitsPerLine + 1));
    for (const std::uint64_t value : digests) {
        char line[digitsPerLine + 1] = {};
        const auto [end, error] = std::to_chars(line, line + digitsPerLine, value, 16);
        const auto length = static_cast<std::size_t>(end - line);
        bytes.append(digitsPerLine - length, '0');
        bytes.append(line, length);
        bytes += '\n';
    }
    return bytes;
}

}  // namespace

ReadTexts::ReadTexts(std::filesystem::path file) : file_(std::move(file))
{
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::uint64_t value : parse(bytes))
        if (seen_.insert(value).second)
            order_.push_back(value);
}

bool ReadTexts::wasRead(std::string_view text) const
{
    return blank(text) || seen_.contains(digest(text));
}

bool ReadTexts::markRead(std::string_view text)
{
    if (blank(text))
        return false;
    const std::uint64_t value = digest(text);
    if (!seen_.insert(value).second)
        return false;
    order_.push_back(value);
    writeFailure_ = replaceFile(file_, encode(order_));
    return true;
}

}  // namespace kite
