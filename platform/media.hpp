#pragma once
// Media commands, sent as command strings: "open media.mid", "Play media.mid",
// "close media.mid", "play dao.wav", "open f:\program\avi\... alias Animation ...".

#include <string>
#include <string_view>
#include <vector>

namespace kite {

class Media {
public:
    virtual ~Media() = default;
    // A failing command is reported to the player by the platform.
    virtual void mciExecute(std::string_view command) = 0;
    // A failing command is silent.
    virtual void mciSendStringA(std::string_view command) = 0;
};

struct MediaCall {
    std::string call;  // "mciExecute" or "mciSendStringA"
    std::string command;
    bool operator==(const MediaCall&) const = default;
};

// Keeps the commands instead of playing them: the tests' and the driver's
// back end, and the game's until a real one is wired in.
class RecordingMedia : public Media {
public:
    void mciExecute(std::string_view command) override
    {
        calls.push_back({"mciExecute", std::string(command)});
    }
    void mciSendStringA(std::string_view command) override
    {
        calls.push_back({"mciSendStringA", std::string(command)});
    }
    std::vector<MediaCall> calls;
};

}  // namespace kite
