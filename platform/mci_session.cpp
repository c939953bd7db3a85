// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci_session.hpp"

#include <algorithm>
#include <system_error>
#include <utility>

namespace kite {

namespace fs = std::filesystem;

namespace {

std::string_view extensionOf(std::string_view fileName)
{
    const std::size_t dot = fileName.rfind('.');
    const std::size_t slash = fileName.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return fileName.substr(dot + 1);
}

bool isRegularFile(const fs::path& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The entry of folder whose name equals part without regard to case.
std::optional<fs::path> childIgnoringCase(const fs::path& folder, const fs::path& part)
{
    std::error_code ec;
    if (fs::exists(folder / part, ec))
        return folder / part;
    const std::string wanted = part.string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (equalsIgnoringCase(it->path().filename().string(), wanted))
            return it->path();
    return std::nullopt;
}

std::optional<fs::path> lookUp(const fs::path& base, const fs::path& relative)
{
    if (isRegularFile(base / relative))
        return base / relative;
    fs::path at = base;
    for (const fs::path& part : relative) {
        if (part.empty())
            continue;
        const std::optional<fs::path> next = childIgnoringCase(at, part);
        if (!next)
            return std::nullopt;
        at = *next;
    }
    if (isRegularFile(at))
        return at;
    return std::nullopt;
}

// "g:\program\..." or "G:/...": a drive letter, which only the drives know.
bool hasDriveLetter(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return name.size() >= 2 && letter(name[0]) && name[1] == ':';
}

}  // namespace

std::optional<MediaKind> mediaKindFromType(std::string_view type)
{
    if (equalsIgnoringCase(type, "sequencer"))
        return MediaKind::Midi;
    if (equalsIgnoringCase(type, "waveaudio"))
        return MediaKind::Wave;
    if (equalsIgnoringCase(type, "avivideo"))
        return MediaKind::Video;
    return std::nullopt;
}

std::optional<MediaKind> mediaKindFromFileName(std::string_view fileName)
{
    const std::string_view ext = extensionOf(fileName);
    if (equalsIgnoringCase(ext, "mid") || equalsIgnoringCase(ext, "midi") ||
        equalsIgnoringCase(ext, "rmi"))
        return MediaKind::Midi;
    if (equalsIgnoringCase(ext, "wav"))
        return MediaKind::Wave;
    if (equalsIgnoringCase(ext, "avi"))
        return MediaKind::Video;
    return std::nullopt;
}

std::optional<fs::path> findMediaFile(std::string_view name, const fs::path& workingFolder,
                                      const fs::path& assetFolder)
{
    std::string slashed(name);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const fs::path wanted(slashed);
    if (wanted.empty())
        return std::nullopt;
    if (wanted.is_absolute())
        return lookUp(wanted.root_path(), wanted.relative_path());

    std::error_code ec;
    const fs::path working = workingFolder.empty() ? fs::current_path(ec) : workingFolder;
    for (const fs::path& base : {working, assetFolder}) {
        if (base.empty())
            continue;
        if (std::optional<fs::path> found = lookUp(base, wanted))
            return found;
    }
    return std::nullopt;
}

MciSession::MciSession(fs::path assetFolder, fs::path workingFolder)
    : assetFolder_(std::move(assetFolder)),
      workingFolder_(std::move(workingFolder))
{}

MciError MciSession::execute(std::string_view command, MediaBackEnd& backEnd)
{
    const MciParse parsed = parseMciCommand(command);
    if (parsed.error)
        return parsed.error;
    return execute(parsed.command, backEnd);
}

MciError MciSession::execute(const MciCommand& command, MediaBackEnd& backEnd)
{
    if (command.verb == MciVerb::Open)
        return open(command, backEnd);
    if (command.verb == MciVerb::Play)
        return play(command, backEnd);

    const auto device = findOpen(command.device);
    if (device == devices_.end())
        return {MciFault::NotOpen, command.device};
    switch (command.verb) {
    case MciVerb::Close: {
        // Out of the table before the back end runs, so that nothing it
        // triggers can reach a half-closed device.
        const MciDevice closing = std::move(*device);
        devices_.erase(device);
        backEnd.unload(closing);
        break;
    }
    case MciVerb::Stop: backEnd.stop(*device); break;
    case MciVerb::Break:
        if (command.breakKey)
            device->breakKey = *command.breakKey;
        break;
    case MciVerb::Open:
    case MciVerb::Play: break;
    }
    return {};
}

MciError MciSession::open(const MciCommand& command, MediaBackEnd& backEnd)
{
    const std::string& name = command.alias ? *command.alias : command.device;
    if (findOpen(name) != devices_.end())
        return {MciFault::AlreadyOpen, name};

    std::optional<MediaKind> kind;
    if (command.type) {
        kind = mediaKindFromType(*command.type);
        if (!kind)
            return {MciFault::UnknownType, *command.type};
    } else {
        kind = mediaKindFromFileName(command.device);
        if (!kind)
            return {MciFault::UnknownType, command.device};
    }

    DriveFile file;
    if (hasDriveLetter(command.device)) {
        std::optional<DriveFile> onDrive = drives_ ? drives_->resolve(command.device)
                                                   : std::nullopt;
        if (!onDrive)
            return {MciFault::FileNotFound, command.device};
        file = std::move(*onDrive);
    } else if (std::optional<fs::path> found =
                   findMediaFile(command.device, workingFolder_, assetFolder_)) {
        file.file = std::move(*found);
    } else {
        return {MciFault::FileNotFound, command.device};
    }

    MciDevice device;
    device.id = nextId_++;
    device.name = name;
    device.element = command.device;
    device.file = std::move(file.file);
    device.keepAlive = std::move(file.keepAlive);
    device.kind = *kind;
    device.parent = command.parent;
    device.style = command.style;
    devices_.push_back(device);
    if (MciError error = backEnd.load(device)) {
        const auto added = std::find_if(devices_.begin(), devices_.end(),
                                        [&](const MciDevice& d) { return d.id == device.id; });
        if (added != devices_.end())
            devices_.erase(added);
        return error;
    }
    return {};
}

MciError MciSession::play(const MciCommand& command, MediaBackEnd& backEnd)
{
    // Every play starts at the beginning; other positions are not needed yet.
    if (command.from && *command.from != 0)
        return {MciFault::Unsupported, "from " + std::to_string(*command.from)};
    if (command.to)
        return {MciFault::Unsupported, "to " + std::to_string(*command.to)};

    if (findOpen(command.device) == devices_.end()) {
        if (!mediaKindFromFileName(command.device))
            return {MciFault::NotOpen, command.device};
        MciCommand opening;
        opening.verb = MciVerb::Open;
        opening.device = command.device;
        if (MciError error = open(opening, backEnd))
            return error;
    }
    // Looked up again: the open above may have moved the table.
    const auto device = findOpen(command.device);
    if (device == devices_.end())
        return {MciFault::NotOpen, command.device};
    const MciDevice playing = *device;
    return backEnd.play(playing, command.wait);
}

void MciSession::closeAll(MediaBackEnd& backEnd)
{
    while (!devices_.empty()) {
        const MciDevice closing = std::move(devices_.back());
        devices_.pop_back();
        backEnd.unload(closing);
    }
}

const MciDevice* MciSession::find(std::string_view name) const
{
    const auto it = std::find_if(devices_.begin(), devices_.end(), [&](const MciDevice& d) {
        return equalsIgnoringCase(d.name, name);
    });
    return it == devices_.end() ? nullptr : &*it;
}

std::vector<MciDevice>::iterator MciSession::findOpen(std::string_view name)
{
    return std::find_if(devices_.begin(), devices_.end(),
                        [&](const MciDevice& d) { return equalsIgnoringCase(d.name, name); });
}

}  // namespace kite
