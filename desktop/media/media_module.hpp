// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boundary between the game and its media back end, which is a module of
// its own loaded on first use: FluidSynth, Qt Multimedia and GStreamer pull
// in half the shared libraries of the process, and the first window needs
// none of them. Only virtual functions and one C function cross it.

#include "platform/disc/disc_drives.hpp"
#include "platform/media.hpp"

#include <filesystem>
#include <string>

namespace kite {

// The player's volumes for the music and the sound effects. They scale what
// the back ends play and never change which commands the game sends.
struct SoundLevels {
    int music = 100;    // percent
    int effects = 100;  // percent
    bool muted = false;
};

// The back end as the game sees it.
class MediaModule : public Media {
public:
    // Where the drive letters of "g:\program\..." lead; without drives no
    // such file is found. Reading disc images needs libarchive, which stays
    // in the module too.
    virtual void useDiscDrives(const DriveChoices& choices) = 0;
    virtual void setSoundLevels(const SoundLevels& levels) = 0;
    // The soundfont the music plays with, or will play with once it opens;
    // empty when none is found.
    virtual std::filesystem::path soundFont() = 0;
};

// What the back end may ask of the game.
class MediaModuleHost {
public:
    virtual ~MediaModuleHost() = default;
    // Shows a message box. It may be called from inside a timer's handler
    // and may run an event loop that sends further commands.
    virtual void reportError(const std::string& message) = 0;
};

// The module's one entry point: a new back end, owned by the caller, that
// finds music and sound effects in audioFolder when the working directory
// does not have them, and plays the music with the player's soundFont (empty:
// one that Debian installs). The host outlives the back end.
using CreateMedia = MediaModule* (*)(const char* audioFolder, const char* soundFont,
                                     MediaModuleHost* host);
inline constexpr const char* createMediaSymbol = "kite_create_media";

// How the window showing a video can be found from outside the module: the
// name of the widget the frames are painted in, and its property that counts
// the frames shown so far.
inline constexpr const char* videoWidgetName = "kite-video";
inline constexpr const char* videoFramesProperty = "kiteFrameCount";
// Where the window's design is drawn, for the video to follow it: the widget
// holding the controls (in fullscreen, the letterboxed one) and its property
// with the scale it is drawn at (1.0 = 100%).
inline constexpr const char* canvasWidgetName = "kite-canvas";
inline constexpr const char* canvasScaleProperty = "kiteShownScale";

}  // namespace kite
