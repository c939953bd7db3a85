// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the disc path resolver: a name as the game writes
// it, the player's --drive mappings, the [drives] settings and a mount table,
// separated by NUL bytes. Whatever the bytes, the name splits the same with
// either slash, the player's choices are kept, the mounted discs take the
// letters left in order, and a name resolves exactly where its drive is.

#include "tests/platform/disc/disc_properties.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> partsOf(std::string_view bytes)
{
    std::vector<std::string_view> parts;
    for (int i = 0; i < 3; ++i) {
        const std::size_t end = bytes.find('\0');
        parts.push_back(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    parts.push_back(bytes);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts =
        partsOf(std::string_view(reinterpret_cast<const char*>(data), size));
    kite::DriveChoices choices;
    choices.home = kite::test::playerHome();
    for (std::string_view mapping : kite::test::linesIn(parts[1]))
        choices.commandLine.emplace_back(mapping);
    // A settings line is the letter, then the place.
    for (std::string_view line : kite::test::linesIn(parts[2]))
        if (!line.empty())
            choices.settings[line[0]] = std::string(line.substr(1));
    const std::string problem = kite::test::driveAssignmentProblem(choices, parts[3], parts[0]);
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
