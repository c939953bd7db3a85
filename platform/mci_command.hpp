// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The media command strings the game sends ("open media.mid",
// "play Animation wait", "break animation on 114"), parsed into a verb, the
// device they address and their options. Keywords are case-insensitive; the
// device name is kept as written and matched case-insensitively elsewhere.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

enum class MciVerb { Open, Play, Close, Stop, Break };

enum class MciFault {
    None,
    EmptyCommand,
    UnclosedQuote,
    UnknownCommand,
    MissingDevice,
    MissingValue,
    BadNumber,
    UnknownOption,
    RepeatedOption,
    UnknownType,
    FileNotFound,
    BadFile,
    NotOpen,
    AlreadyOpen,
    Unsupported,
    DeviceFailed,
};

// What went wrong, with the word or name it is about.
struct MciError {
    MciFault fault = MciFault::None;
    std::string detail;

    explicit operator bool() const { return fault != MciFault::None; }
    // The reason in the player's language, e.g. "找不到文件 \"media.mid\"".
    std::string reason() const;
    bool operator==(const MciError&) const = default;
};

struct MciCommand {
    MciVerb verb = MciVerb::Open;
    std::string device;
    std::optional<std::string> type;
    std::optional<std::string> alias;
    std::optional<std::uint64_t> parent;
    std::optional<std::uint64_t> style;
    std::optional<std::uint64_t> from;
    std::optional<std::uint64_t> to;
    // "break ... on N" sets the key, "break ... off" clears it (0).
    std::optional<std::uint64_t> breakKey;
    bool wait = false;
    bool operator==(const MciCommand&) const = default;
};

struct MciParse {
    MciCommand command;
    MciError error;
};

MciParse parseMciCommand(std::string_view text);

// What the player reads when a command fails:
// 无法执行媒体命令 "open media.mid": 找不到文件 "media.mid"
std::string mciFailureMessage(std::string_view command, const MciError& error);

std::string_view mciVerbName(MciVerb verb);

// ASCII case-insensitive equality: device names and aliases compare this way.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kite
