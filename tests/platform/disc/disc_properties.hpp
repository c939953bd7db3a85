// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any name, drive choice, mount table and disc image the
// disc drives are given, whatever the bytes. Shared by the libFuzzer targets
// and the bounded random tests of the ordinary suite: each returns an empty
// string when all is well, else what broke.

#include "platform/disc/disc_drives.hpp"
#include "platform/disc/iso_image.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace kite::test {

// Swaps every backslash with a slash and the reverse, leaving all other bytes as they are.
inline std::string withOtherSlashes(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = c == '\\' ? '/' : c == '/' ? '\\' : c;
    return out;
}

// Checks, in order: both slash forms are accepted alike; the letter lies between firstDiscDrive
// and lastDiscDrive and is the name's first character; there is at least one part; no part is
// empty, ".", ".." or holds a separator; both forms split the same; and the name written back
// reads the same. Example: "G:/PROGRAM//AVI" is written back as "g:\PROGRAM\AVI".
inline std::string discNameProblem(std::string_view name)
{
    const std::optional<DiscName> parsed = parseDiscName(name);
    const std::optional<DiscName> other = parseDiscName(withOtherSlashes(name));
    if (parsed.has_value() != other.has_value())
        return "slashes and backslashes are read differently";
    if (!parsed)
        return {};
    if (parsed->drive < firstDiscDrive || parsed->drive > lastDiscDrive)
        return std::string("drive letter ") + parsed->drive;
    // name[0] can be read here because a parsed name is never empty.
    if (discDriveLetter(name[0]) != parsed->drive)
        return "the drive is not the name's first letter";
    if (parsed->components.empty())
        return "a name without a file was accepted";
    // Lower-cases the upper-case drive letter, e.g. 'G' - 'A' + 'a' gives 'g'.
    std::string written(1, static_cast<char>(parsed->drive - 'A' + 'a'));
    written += ':';
    for (const std::string& part : parsed->components) {
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of("\\/") != std::string::npos)
            return "a component \"" + part + "\" was accepted";
        written += '\\' + part;
    }
    if (other->drive != parsed->drive || other->components != parsed->components)
        return "slashes and backslashes give different components";
    // Written back in the game's own form, the name reads the same.
    const std::optional<DiscName> again = parseDiscName(written);
    if (!again || again->drive != parsed->drive || again->components != parsed->components)
        return "the name written back reads differently: " + written;
    return {};
}

// Splits on '\n' without keeping it. A final newline adds no empty line, but blank lines in
// between are kept, e.g. "a\n\nb\n" gives "a", "", "b".
inline std::vector<std::string_view> linesIn(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

inline std::string mountTableProblem(std::string_view mountTable)
{
    // The mount points must come out sorted by path, each once, and none empty.
    const std::vector<std::filesystem::path> points = discMountPoints(mountTable);
    if (!std::is_sorted(points.begin(), points.end()) ||
        std::adjacent_find(points.begin(), points.end()) != points.end())
        return "the mount points are not sorted and distinct";
    if (std::any_of(points.begin(), points.end(), [](const auto& p) { return p.empty(); }))
        return "an empty mount point";
    // The order of the table's lines does not matter.
    const std::vector<std::string_view> lines = linesIn(mountTable);
    std::string reversed;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        reversed.append(*line).push_back('\n');
    if (discMountPoints(reversed) != points)
        return "the order of the mount table's lines changes its discs";
    return {};
}

inline const std::filesystem::path& playerHome()
{
    // Built once, on the first call, and shared by every property check and random test.
    static const std::filesystem::path home = "/home/player";
    return home;
}

// The drive letters that a player's choice names, with their places.
inline std::map<char, std::filesystem::path> namedDrives(const DriveChoices& choices)
{
    std::map<char, std::filesystem::path> named;
    // Command-line mappings go in first, and insert keeps the first mapping of a letter. Settings
    // use emplace, so they only add letters still free: the command line wins. Settings with an
    // empty place are skipped.
    for (const std::string& mapping : choices.commandLine)
        if (auto parsed = parseDriveMapping(mapping, choices.home))
            named.insert(*parsed);
    for (const auto& [letter, place] : choices.settings)
        if (const std::optional<char> upper = discDriveLetter(letter); upper && !place.empty())
            named.emplace(*upper, expandHome(place, choices.home));
    return named;
}

inline std::string driveMappingProblem(std::string_view mapping)
{
    // A refused mapping is no problem. An accepted one must be a drive letter, then '=', then a
    // non-empty place. Example: "G=~/discs/game.iso" expands to /home/player joined with
    // "discs/game.iso".
    const auto parsed = parseDriveMapping(mapping, playerHome());
    if (!parsed)
        return {};
    if (mapping.size() < 3 || mapping[1] != '=' || discDriveLetter(mapping[0]) != parsed->first)
        return "a mapping without a drive letter and '=' was accepted";
    if (parsed->second.empty())
        return "a mapping without a place was accepted";
    if (mapping.substr(2).starts_with("~/") &&
        parsed->second != playerHome() / std::string(mapping.substr(4)))
        return "the home folder was not put in place of ~";
    return {};
}

inline std::string driveAssignmentProblem(const DriveChoices& choices, std::string_view mountTable,
                                          std::string_view name)
{
    // The inputs' own properties come first, so that a later failure points at the assignment
    // itself.
    for (const std::string& mapping : choices.commandLine)
        if (std::string p = driveMappingProblem(mapping); !p.empty())
            return p + " in \"" + mapping + "\"";
    if (std::string p = mountTableProblem(mountTable); !p.empty())
        return p;
    if (std::string p = discNameProblem(name); !p.empty())
        return p;

    const std::map<char, std::filesystem::path> drives = assignDrives(choices, mountTable);
    const std::map<char, std::filesystem::path> named = namedDrives(choices);
    // Every letter the player named must hold exactly the place named for it.
    for (const auto& [letter, place] : named)
        if (!drives.count(letter) || drives.at(letter) != place)
            return std::string("the player's choice for ") + letter + ": is not kept";

    // The letters left go to the mounted discs not named already, in order.
    std::vector<std::filesystem::path> unnamed;
    for (const std::filesystem::path& point : discMountPoints(mountTable)) {
        const bool isNamed = std::any_of(named.begin(), named.end(),
                                         [&](const auto& drive) { return drive.second == point; });
        if (!isNamed)
            unnamed.push_back(point);
    }
    std::vector<std::filesystem::path> mounted;
    for (const auto& [letter, place] : drives) {
        if (letter < firstDiscDrive || letter > lastDiscDrive)
            return std::string("drive letter ") + letter;
        if (place.empty())
            return std::string("an empty place for ") + letter + ":";
        if (!named.count(letter))
            mounted.push_back(place);
    }
    // The letters left once the named ones are taken. Example: with three letters named out of
    // five, two are left, so of three unnamed mounts only the first two get letters.
    const std::size_t freeLetters =
        static_cast<std::size_t>(lastDiscDrive - firstDiscDrive + 1) - named.size();
    const std::size_t expected = std::min(freeLetters, unnamed.size());
    // std::equal reads only mounted.size() items from unnamed. The size check runs first and fails
    // whenever mounted.size() differs from expected, which is never more than unnamed.size().
    if (mounted.size() != expected || !std::equal(mounted.begin(), mounted.end(), unnamed.begin()))
        return "the mounted discs are not on the free letters in order";

    const std::optional<DiscLocation> location = resolveDiscPath(mountTable, choices, name);
    const std::optional<DiscName> parsed = parseDiscName(name);
    // A name should resolve exactly when it parses and its drive letter was given a place.
    const bool placed = parsed && drives.count(parsed->drive);
    if (location.has_value() != placed)
        return "the name resolves where its drive has no place, or not where it has";
    if (location &&
        (location->drive != drives.at(parsed->drive) || location->components != parsed->components))
        return "the name resolves to another place";
    return {};
}

// A file's bytes as copyFile streams them, through a descriptor in memory.
inline std::optional<std::string> copiedBytes(const IsoImage& image, std::string_view path)
{
    // The bytes go into an in-memory file, so no file is left on disk. If the descriptor cannot be
    // made, the result is nullopt.
    const int fd = ::memfd_create("kite-disc-copy", MFD_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes;
    // Reads from offset 0 wherever copyFile left the offset. Reading stops at the end of the file
    // or on an error.
    if (image.copyFile(path, fd) && ::lseek(fd, 0, SEEK_SET) == 0) {
        bytes.emplace();
        char buffer[8192];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            bytes->append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

// The folders and file of a recorded path, as the file system reads a path.
inline std::vector<std::string> componentsOf(std::string_view recorded)
{
    std::vector<std::string> parts;
    // The root "/", "." and empty elements are dropped, so "/PROGRAM/AVI/X.AVI;1" gives PROGRAM,
    // AVI, X.AVI;1.
    for (const std::filesystem::path& part : std::filesystem::path(recorded))
        if (std::string name = part.string();
            name != "." && name.find_first_not_of('/') != std::string::npos)
            parts.push_back(std::move(name));
    return parts;
}

// Reads a file written to disk as a disc image. Only the first few files are
// read, so that a directory of thousands of entries stays quick.
inline std::string isoImageProblem(const std::filesystem::path& file)
{
    // An image that does not open counts as well handled: refusing damaged input is allowed.
    const std::optional<IsoImage> image = IsoImage::open(file);
    if (!image)
        return {};
    // Each read is limited to 1 MiB (1 << 20 bytes).
    constexpr std::size_t limit = std::size_t{1} << 20;
    int filesRead = 0;
    bool resolvedOne = false;
    for (const IsoImage::Entry& e : image->entries()) {
        // Every entry's size is checked, including entries past the first four files.
        if (e.size < 0)
            return "a negative size for " + e.path;
        const std::vector<std::string> components = componentsOf(e.path);
        // ++filesRead runs only for entries that are files with parts, so folders do not use up
        // the four.
        if (e.folder || components.empty() || ++filesRead > 4)
            continue;
        const std::optional<std::string> found = image->find(components);
        if (!found)
            return "a file is not found by its own name: " + e.path;
        const std::vector<std::string> foundParts = componentsOf(*found);
        if (foundParts.size() != components.size())
            return "a name finds a file at another depth: " + e.path + " -> " + *found;
        for (std::size_t i = 0; i < components.size(); ++i)
            if (!discNamesMatch(foundParts[i], components[i]))
                return "a name finds another file: " + e.path + " -> " + *found;

        const std::optional<std::string> bytes = image->readFile(*found, limit);
        // Two reads must agree, both present with the same bytes or both absent. A failed read is
        // then skipped.
        if (bytes != image->readFile(*found, limit))
            return "two reads of " + *found + " differ";
        if (!bytes)
            continue;
        if (bytes->size() > limit)
            return "a read went past its limit";
        // A limit one byte below the size must be refused, e.g. a 10-byte file read with limit 9
        // gives nullopt.
        if (!bytes->empty() && image->readFile(*found, bytes->size() - 1))
            return "a read below the file's size was not refused";
        if (copiedBytes(*image, *found) != bytes)
            return "the copy of " + *found + " differs from its read";

        // Through the drives, as the game asks for it: the same bytes.
        std::string name = "g:";
        for (const std::string& part : components)
            name += '\\' + part;
        const std::optional<DiscName> parsedName = parseDiscName(name);
        // Only the first file whose "g:" name parses back to its own parts goes through
        // DiscDrives. Files whose parts would not survive parsing are skipped.
        if (resolvedOne || !parsedName || parsedName->components != components)
            continue;
        resolvedOne = true;
        // There are no mounts. G maps to the image file itself, so the drive reads the same image
        // the checks above used.
        DiscDrives drives({{"G=" + file.string()}, {}, playerHome()}, [] { return std::string(); });
        const std::optional<DriveFile> onDrive = drives.resolve(name);
        if (!onDrive)
            return "the drive does not give " + name;
        std::ifstream in(onDrive->file, std::ios::binary);
        const std::string viaDrive{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
        if (viaDrive != *bytes)
            return "the drive gives other bytes for " + name;
    }
    return {};
}

}  // namespace kite::test
