// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of open media devices and the rules that every back end shares:
// - "open" names a file (the device name is then the file name as written) and
//   may give it an alias; opening a name that is already open fails;
// - "play" of a file that is not open opens it first, as the operating
//   system's media interface does; the device then stays open until closed;
// - "play", "stop", "close" and "break" of any other name not open fail;
// - a relative file name is looked up in the working folder first, then in
//   the game's asset folder; names match without regard to case, as they did
//   on the system the game was written for.
// The back end only makes the sound; what it is asked to do is already valid.

#include "platform/mci_command.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

enum class MediaKind { Midi, Wave, Video };

struct MciDevice {
    int id = 0;           // unique for the session's life, for the back end's own table
    std::string name;     // the alias, or else the file name as written
    std::string element;  // the file name as written
    std::filesystem::path file;
    // Keeps what file needs alive while the device is open (a file copied
    // out of a disc image).
    std::shared_ptr<const void> keepAlive;
    MediaKind kind = MediaKind::Wave;
    std::optional<std::uint64_t> parent;
    std::optional<std::uint64_t> style;
    std::uint64_t breakKey = 0;  // 0: no break key
};

class MediaBackEnd {
public:
    virtual ~MediaBackEnd() = default;
    // Prepares a device just opened; a failure takes the device back out.
    virtual MciError load(const MciDevice& device) = 0;
    // Plays from the start.
    virtual MciError play(const MciDevice& device, bool wait) = 0;
    virtual void stop(const MciDevice& device) = 0;
    virtual void unload(const MciDevice& device) = 0;
};

// A file a drive letter names ("g:\program\avi\xtsele11.avi"): there are no
// drive letters here, so the platform says where each one is.
struct DriveFile {
    std::filesystem::path file;
    std::shared_ptr<const void> keepAlive;
};

class DriveResolver {
public:
    virtual ~DriveResolver() = default;
    // Nothing when the name has no drive letter that leads to a readable file.
    virtual std::optional<DriveFile> resolve(std::string_view name) = 0;
};

// The device type that a "type" option names ("sequencer", "waveaudio",
// "avivideo") or that a file's extension implies.
std::optional<MediaKind> mediaKindFromType(std::string_view type);
std::optional<MediaKind> mediaKindFromFileName(std::string_view fileName);

// An empty workingFolder means the process's current directory at the time of
// the lookup. Backslashes in the name separate folders.
std::optional<std::filesystem::path> findMediaFile(std::string_view name,
                                                   const std::filesystem::path& workingFolder,
                                                   const std::filesystem::path& assetFolder);

class MciSession {
public:
    explicit MciSession(std::filesystem::path assetFolder,
                        std::filesystem::path workingFolder = {});

    // Names with a drive letter ("g:\...") go to the drives; without them
    // they are never found.
    void setDrives(DriveResolver* drives) { drives_ = drives; }

    MciError execute(std::string_view command, MediaBackEnd& backEnd);
    MciError execute(const MciCommand& command, MediaBackEnd& backEnd);
    // Closes every open device, latest first.
    void closeAll(MediaBackEnd& backEnd);

    const MciDevice* find(std::string_view name) const;
    const std::vector<MciDevice>& devices() const { return devices_; }

private:
    MciError open(const MciCommand& command, MediaBackEnd& backEnd);
    MciError play(const MciCommand& command, MediaBackEnd& backEnd);
    std::vector<MciDevice>::iterator findOpen(std::string_view name);

    std::filesystem::path assetFolder_;
    std::filesystem::path workingFolder_;
    DriveResolver* drives_ = nullptr;
    std::vector<MciDevice> devices_;
    int nextId_ = 1;
};

}  // namespace kite
