// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the disc drives E: to I: are on a system without drive letters:
// 1. the places the player names: --drive LETTER=PATH on the command line,
//    then the [drives] group of the settings file, for the letters still free;
// 2. the mounted optical discs and disc images (iso9660 and udf mounts of the
//    mount table), in the order of their mount points, on the letters left,
//    E: first.
// A place is a folder (a mounted disc or a copy of one) or an ISO 9660 image,
// read without mounting it.

#include "platform/disc/disc_name.hpp"
#include "platform/mci_session.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kite {

struct DriveChoices {
    std::vector<std::string> commandLine;  // "G=~/discs/game.iso"
    std::map<char, std::string> settings;  // 'E' -> "/media/cdrom"
    std::filesystem::path home;            // what a leading "~/" stands for
};

// "~/discs/game.iso" with home in place of "~"; other paths as they are.
std::filesystem::path expandHome(std::string_view path, const std::filesystem::path& home);

// "G=PATH" or "g=PATH" into the upper-case letter and the expanded path;
// nothing for a letter outside E to I or an empty path.
std::optional<std::pair<char, std::filesystem::path>> parseDriveMapping(
    std::string_view mapping, const std::filesystem::path& home);

// The mount points of the iso9660 and udf file systems in the text of a mount
// table (the format of /proc/self/mounts), sorted, octal escapes decoded.
std::vector<std::filesystem::path> discMountPoints(std::string_view mountTable);

// The place of every drive letter that has one.
std::map<char, std::filesystem::path> assignDrives(const DriveChoices& choices,
                                                   std::string_view mountTable);

// Where a name such as "g:\program\avi\xtsele11.avi" lies: the drive's place
// and the components to look up in it. Nothing when the name has no drive
// letter or its drive has no place. Touches no file.
struct DiscLocation {
    std::filesystem::path drive;
    std::vector<std::string> components;
};
std::optional<DiscLocation> resolveDiscPath(std::string_view mountTable,
                                            const DriveChoices& choices, std::string_view name);

// The mount table of this process.
std::string readSystemMountTable();

// The media session's drives: reads the mount table at every lookup, since a
// disc may be put in or taken out while the game runs. A file in an image is
// copied out to a temporary file that has no name in any folder, so that it
// is gone with the device even if the game is killed.
class DiscDrives : public DriveResolver {
public:
    explicit DiscDrives(DriveChoices choices,
                        std::function<std::string()> readMountTable = readSystemMountTable);

    std::optional<DriveFile> resolve(std::string_view name) override;

private:
    DriveChoices choices_;
    std::function<std::string()> readMountTable_;
};

}  // namespace kite
