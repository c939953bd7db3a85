// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays AVI videos (Cinepak, Indeo, Microsoft Video 1 and RLE, with PCM or
// ADPCM sound) through Qt Multimedia inside the window whose handle the open
// command names ("parent H").
//
// "play ... wait" returns when the video ends, when the break key is
// pressed, or when the window's close box is pressed (the window then closes
// once the caller's handler is done). Meanwhile the windows keep painting but
// every click and key is dropped, not queued. A file that stops making
// progress, or runs well past its stated length, is given up on, so that a
// truncated or corrupt file never hangs the game.

#include "platform/mci_session.hpp"

#include <QPointer>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QMediaPlayer;

namespace kite {

class VideoSurface;

class VideoBackEnd : public MediaBackEnd {
public:
    // The watchdog gives up after no new frame and no movement of the
    // position for this long, or when still playing this long after the
    // stated length has passed.
    static constexpr std::chrono::milliseconds stallLimit{4000};
    static constexpr std::chrono::milliseconds overrunLimit{3000};

    VideoBackEnd();
    VideoBackEnd(const VideoBackEnd&) = delete;
    VideoBackEnd& operator=(const VideoBackEnd&) = delete;
    ~VideoBackEnd() override;

    MciError load(const MciDevice& device) override;
    MciError play(const MciDevice& device, bool wait) override;
    void stop(const MciDevice& device) override;
    void unload(const MciDevice& device) override;

private:
    struct Video {
        QPointer<VideoSurface> surface;
        // Children of the surface: they go with the window if it goes first.
        QPointer<QMediaPlayer> player;
    };

    void waitForEnd(int id, std::uint64_t breakKey);

    std::map<int, Video> videos_;
};

// The Qt key of a key code as windows receive them (F1 = 112, 'A' = 65);
// 0 for codes the game has no use for.
int qtKeyForKeyCode(std::uint64_t keyCode);

}  // namespace kite
