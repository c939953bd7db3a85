// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disc/disc_name.hpp"

#include "platform/mci_command.hpp"

#include <system_error>

namespace kite {

namespace fs = std::filesystem;

std::optional<char> discDriveLetter(char letter)
{
    // Only ASCII lower case is raised. The range check then refuses everything outside E to I.
    const char upper = (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A')
                                                        : letter;
    if (upper < firstDiscDrive || upper > lastDiscDrive)
        return std::nullopt;
    return upper;
}

std::optional<DiscName> parseDiscName(std::string_view name)
{
    // "g:" is refused here; "g:\" passes but is refused below for having no file.
    if (name.size() < 3 || name[1] != ':')
        return std::nullopt;
    const std::optional<char> drive = discDriveLetter(name[0]);
    if (!drive)
        return std::nullopt;
    DiscName parsed;
    parsed.drive = *drive;
    std::string_view rest = name.substr(2);
    while (!rest.empty()) {
        // Either slash separates the parts, and the empty parts from doubled separators are
        // skipped.
        const std::size_t end = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, end);
        if (part == "." || part == "..")
            return std::nullopt;
        if (!part.empty())
            parsed.components.emplace_back(part);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    if (parsed.components.empty())
        return std::nullopt;
    return parsed;
}

std::string_view withoutVersion(std::string_view recorded)
{
    const std::size_t semicolon = recorded.rfind(';');
    if (semicolon != std::string_view::npos) {
        const std::string_view version = recorded.substr(semicolon + 1);
        // The suffix is dropped only when everything after the last ';' is a digit, so "A;B"
        // stays. An empty suffix counts as digits, so "README.;" loses it too.
        bool digits = true;
        for (char c : version)
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            recorded = recorded.substr(0, semicolon);
    }
    // For example, "README.;1" gives "README." and then "README". A lone "." is kept.
    if (recorded.size() > 1 && recorded.back() == '.')
        recorded.remove_suffix(1);
    return recorded;
}

bool discNamesMatch(std::string_view recorded, std::string_view wanted)
{
    // The recorded name is compared as it is first, then without its suffix, both ignoring case.
    return equalsIgnoringCase(recorded, wanted) ||
           equalsIgnoringCase(withoutVersion(recorded), wanted);
}

std::optional<fs::path> findOnDisc(const fs::path& root, const std::vector<std::string>& components)
{
    fs::path at = root;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string& wanted = components[i];
        const bool last = i + 1 == components.size();
        std::error_code ec;
        std::optional<fs::path> next;
        // The exact name is tried first, and the folder is scanned only when it is missing.
        if (fs::exists(at / wanted, ec))
            next = at / wanted;
        for (fs::directory_iterator it(at, ec), end; !next && !ec && it != end; it.increment(ec))
            if (discNamesMatch(it->path().filename().string(), wanted))
                next = it->path();
        if (!next)
            return std::nullopt;
        const bool folder = fs::is_directory(*next, ec);
        // Every component but the last must be a folder and the last must not be; a mismatch gives
        // nothing.
        if (folder == last)
            return std::nullopt;
        at = *next;
    }
    return at;
}

}  // namespace kite
