// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted stand-ins for the platform: the tests' and the driver's.

#include "platform/platform.hpp"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace kite {

// Hands out queued values first, then goes on with a seeded generator.
class ScriptedRandom : public Random {
public:
    float rnd() override;
    void seedFromClock() override { seeded_.seed(seed); }
    // Only the seeded generator goes back: queued values are the script's.
    std::optional<SeededRandom> saved() const override { return seeded_; }
    void restore(const SeededRandom& state) override { seeded_ = state; }
    // Queues a value; values that round to 1 in single precision are kept
    // just below 1.
    void push(double value);

    std::uint32_t seed = 1;

private:
    std::deque<float> queued_;
    SeededRandom seeded_;
};

// Answers from a queue; with nothing queued the box is cancelled.
class ScriptedInputBox : public InputBox {
public:
    std::string ask(std::string_view title, std::string_view prompt,
                    std::string_view defaultText) override;
    void answer(std::string text) { answers_.push_back(std::move(text)); }
    void cancel() { answers_.push_back(std::nullopt); }

    struct Asked {
        std::string title;
        std::string prompt;
    };
    std::vector<Asked> asked;

private:
    std::deque<std::optional<std::string>> answers_;
};

struct MediaCall {
    std::string call;  // "mciExecute" or "mciSendStringA"
    std::string command;
    bool operator==(const MediaCall&) const = default;
};

// Keeps the commands instead of playing them.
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

class RecordingHost : public Host {
public:
    void messageBox(std::string_view text) override { boxes.emplace_back(text); }
    long long nativeHandle(const Form&) override { return 4242; }
    std::vector<std::string> boxes;
};

// All four together, ready to hand to an Application.
struct ScriptedPlatform {
    ScriptedRandom random;
    ScriptedInputBox inputBox;
    RecordingMedia media;
    RecordingHost host;
    Platform platform{random, inputBox, media, host};
};

}  // namespace kite
