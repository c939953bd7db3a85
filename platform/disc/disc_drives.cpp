// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disc/disc_drives.hpp"

#include "platform/disc/iso_image.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace kite {

namespace fs = std::filesystem;

namespace {

// The mount table writes blanks, tabs, newlines and backslashes as \040,
// \011, \012 and \134.
std::string unescapeMountField(std::string_view field)
{
    // A backslash followed by three octal digits, the first no higher than 3, becomes one byte.
    // For example, "\040" gives 0*64 + 4*8 + 0 = 32, a blank, so "/media/my\040disc" becomes
    // "/media/my disc". Any other backslash is kept as it is.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The bound check lets a backslash at the end of the field stay a plain character.
        const auto digit = [&](std::size_t at, char highest) {
            return at < field.size() && field[at] >= '0' && field[at] <= highest;
        };
        const bool octal = field[i] == '\\' && digit(i + 1, '3') && digit(i + 2, '7') &&
                           digit(i + 3, '7');
        if (octal) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// Runs of blanks and tabs separate the fields and no empty field is produced, so "a  b\t c" gives
// a, b, c.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A file copied out of an image; its descriptor is the only way to it.
class HiddenCopy {
public:
    // The copy owns the descriptor and closes it when the last shared owner lets go. The /proc
    // path works only while that owner lives.
    explicit HiddenCopy(int fd) : fd_(fd) {}
    HiddenCopy(const HiddenCopy&) = delete;
    HiddenCopy& operator=(const HiddenCopy&) = delete;
    ~HiddenCopy() { ::close(fd_); }
    // A path through which other code, GStreamer included, opens the copy.
    fs::path path() const { return fs::path("/proc/self/fd") / std::to_string(fd_); }

private:
    int fd_;
};

std::shared_ptr<HiddenCopy> copyOut(const IsoImage& image, const std::string& recorded)
{
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    if (ec)
        return nullptr;
    // O_TMPFILE makes a file in the folder with no name, readable and writable only by this user.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        // A file system without unnamed files: make a named one and take its
        // name away at once.
        std::string pattern = (folder / "kite3-disc-XXXXXX").string();
        // mkostemp replaces the XXXXXX with a unique part and opens the file.
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0)
            return nullptr;
        ::unlink(pattern.c_str());
    }
    // The copy is wrapped before copyFile, so on failure the descriptor is closed when the pointer
    // is dropped.
    auto copy = std::make_shared<HiddenCopy>(fd);
    if (!image.copyFile(recorded, fd))
        return nullptr;
    return copy;
}

}  // namespace

fs::path expandHome(std::string_view path, const fs::path& home)
{
    // Only "~" and "~/..." are expanded; "~user/..." stays as it is.
    if (path == "~")
        return home;
    if (path.starts_with("~/"))
        return home / path.substr(2);
    return fs::path(path);
}

std::optional<std::pair<char, fs::path>> parseDriveMapping(std::string_view mapping,
                                                           const fs::path& home)
{
    // This needs a letter, '=' and at least one path character, so "G=" is refused.
    if (mapping.size() < 3 || mapping[1] != '=')
        return std::nullopt;
    const std::optional<char> letter = discDriveLetter(mapping[0]);
    if (!letter)
        return std::nullopt;
    return std::pair{*letter, expandHome(mapping.substr(2), home)};
}

std::vector<fs::path> discMountPoints(std::string_view mountTable)
{
    std::vector<fs::path> points;
    while (!mountTable.empty()) {
        const std::size_t end = mountTable.find('\n');
        const std::vector<std::string_view> f = fields(mountTable.substr(0, end));
        // Field 1 is the mount point and field 2 the file system type; a line with fewer than
        // three fields is skipped.
        if (f.size() >= 3 && (f[2] == "iso9660" || f[2] == "udf"))
            points.emplace_back(unescapeMountField(f[1]));
        if (end == std::string_view::npos)
            break;
        mountTable.remove_prefix(end + 1);
    }
    // Sorting ties the letters to the order of the paths rather than of the table. Dropping
    // duplicates gives a point mounted twice one letter.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

std::map<char, fs::path> assignDrives(const DriveChoices& choices, std::string_view mountTable)
{
    std::map<char, fs::path> drives;
    for (const std::string& mapping : choices.commandLine)
        if (auto parsed = parseDriveMapping(mapping, choices.home))
            drives.insert(std::move(*parsed));  // the first --drive of a letter holds
    for (const auto& [letter, place] : choices.settings) {
        const std::optional<char> upper = discDriveLetter(letter);
        if (upper && !place.empty())
            drives.emplace(*upper, expandHome(place, choices.home));
    }
    char free = firstDiscDrive;
    for (const fs::path& point : discMountPoints(mountTable)) {
        const bool named = std::any_of(drives.begin(), drives.end(),
                                       [&](const auto& drive) { return drive.second == point; });
        if (named)
            continue;
        while (free <= lastDiscDrive && drives.count(free))
            ++free;
        if (free > lastDiscDrive)
            break;
        drives[free] = point;
    }
    return drives;
}

std::optional<DiscLocation> resolveDiscPath(std::string_view mountTable,
                                            const DriveChoices& choices, std::string_view name)
{
    std::optional<DiscName> parsed = parseDiscName(name);
    if (!parsed)
        return std::nullopt;
    const std::map<char, fs::path> drives = assignDrives(choices, mountTable);
    const auto drive = drives.find(parsed->drive);
    if (drive == drives.end())
        return std::nullopt;
    return DiscLocation{drive->second, std::move(parsed->components)};
}

std::string readSystemMountTable()
{
    std::ifstream in("/proc/self/mounts");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

DiscDrives::DiscDrives(DriveChoices choices, std::function<std::string()> readMountTable)
    : choices_(std::move(choices)),
      readMountTable_(std::move(readMountTable))
{}

std::optional<DriveFile> DiscDrives::resolve(std::string_view name)
{
    // Without a reader the table is empty, so only the named places count.
    const std::string mountTable = readMountTable_ ? readMountTable_() : std::string();
    const std::optional<DiscLocation> location = resolveDiscPath(mountTable, choices_, name);
    if (!location)
        return std::nullopt;
    std::error_code ec;
    // A folder is searched name by name; any other place is read as an ISO 9660 image.
    if (fs::is_directory(location->drive, ec)) {
        std::optional<fs::path> file = findOnDisc(location->drive, location->components);
        if (!file)
            return std::nullopt;
        return DriveFile{std::move(*file), nullptr};
    }
    const std::optional<IsoImage> image = IsoImage::open(location->drive);
    if (!image)
        return std::nullopt;
    const std::optional<std::string> recorded = image->find(location->components);
    if (!recorded)
        return std::nullopt;
    std::shared_ptr<HiddenCopy> copy = copyOut(*image, *recorded);
    if (!copy)
        return std::nullopt;
    // The path stays usable only as long as the returned DriveFile keeps the copy.
    return DriveFile{copy->path(), copy};
}

}  // namespace kite
