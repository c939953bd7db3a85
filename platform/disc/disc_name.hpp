// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of files on a disc, as the game writes them ("g:\program\avi\xtsele11.avi")
// and as discs record them. The same disc shows PROGRAM/AVI/XTSELE11.AVI;1 on
// one system and program/avi/xtsele11.avi on another, so names are compared
// without regard to ASCII case and with the ISO 9660 version suffix dropped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

// The drive letters a disc may be in.
constexpr char firstDiscDrive = 'E';
constexpr char lastDiscDrive = 'I';

// The upper-case letter for 'e' to 'i' or 'E' to 'I'; nothing otherwise.
std::optional<char> discDriveLetter(char letter);

struct DiscName {
    char drive = 0;  // 'E' to 'I'
    std::vector<std::string> components;
};

// "g:\program\avi\xtsele11.avi" (backslashes or slashes) into its drive and
// components. Nothing for a name without a drive letter from E to I, or
// without a file after it, or with "." or ".." in it.
std::optional<DiscName> parseDiscName(std::string_view name);

// A recorded name without its version suffix (";1") and the dot that ISO 9660
// writes after a name without an extension ("README.;1").
std::string_view withoutVersion(std::string_view recorded);

// Whether a name recorded on a disc is the name the game asked for.
bool discNamesMatch(std::string_view recorded, std::string_view wanted);

// The file under root whose components match, looked up folder by folder.
// An exact match wins over one that differs only in case or suffix.
std::optional<std::filesystem::path> findOnDisc(const std::filesystem::path& root,
                                                const std::vector<std::string>& components);

}  // namespace kite
