// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Media commands, sent as command strings: "open media.mid", "Play media.mid",
// "close media.mid", "play dao.wav", "open f:\program\avi\... alias Animation ...".

#include <string_view>

namespace kite {

class Media {
public:
    virtual ~Media() = default;
    // A failing command is reported to the player by the platform.
    virtual void mciExecute(std::string_view command) = 0;
    // A failing command is silent.
    virtual void mciSendStringA(std::string_view command) = 0;
};

// Plays nothing and never fails: for runs that must stay quiet whatever
// the machine has, such as the picture gallery of the windows.
class SilentMedia : public Media {
public:
    void mciExecute(std::string_view) override {}
    void mciSendStringA(std::string_view) override {}
};

}  // namespace kite
