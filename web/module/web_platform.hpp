// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform services in a browser: the page answers the boxes, plays the
// sounds and keeps the order in which windows came up.

#include "platform/application.hpp"
#include "platform/mci_session.hpp"
#include "platform/platform.hpp"
#include "platform/steps.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kite {

// Seeded from the browser's clock when the main window loads; given a fixed
// seed (a page address with ?seed=N) it plays the same game every time.
class WebRandom : public Random {
public:
    float rnd() override { return source_.rnd(); }
    void seedFromClock() override;
    std::optional<std::uint32_t> fixedSeed;

private:
    SeededRandom source_;
};

// The name box is a box on the page: the module waits for its answer.
class WebInputBox : public InputBox {
public:
    explicit WebInputBox(std::function<std::string()> screen) : screen_(std::move(screen)) {}
    std::string ask(std::string_view title, std::string_view prompt,
                    std::string_view defaultText) override;
    // The box's words in the page's language; unset, as the game gives them.
    std::function<std::string(std::string_view)> say;

private:
    std::function<std::string()> screen_;
};

// The desktop's rules for media commands, run here; the page gets what they
// come to as plain actions, each a JSON object:
//   {"action":"load","id":1,"file":"media.mid","sound":"music"}
//   {"action":"play","id":1,"file":"media.mid","sound":"music","from":0,"loop":true}
//   {"action":"stop","id":1}   {"action":"unload","id":1}
//   {"action":"failed","message":"...","reported":true}
// "sound" says which of the player's volumes applies: music or effect. The
// files a browser can play are those the page put in mediaFolder before the
// game started; the discs' videos are not among them.
class WebMedia : public Media {
public:
    static constexpr const char* mediaFolder = "/media";

    void mciExecute(std::string_view command) override;
    void mciSendStringA(std::string_view command) override;

private:
    class PageBackEnd : public MediaBackEnd {
    public:
        MciError load(const MciDevice& device) override;
        MciError play(const MciDevice& device, bool wait) override;
        void stop(const MciDevice& device) override;
        void unload(const MciDevice& device) override;
    };

    void run(std::string_view command, bool reported);

    MciSession session_{mediaFolder};
    PageBackEnd backEnd_;
};

class WebHost : public Host {
public:
    explicit WebHost(std::function<std::string()> screen) : screen_(std::move(screen)) {}
    void windowShown(Form& form) override;
    void windowClosed(Form& form) override;
    void syncBeforeModal() override;
    void messageBox(std::string_view text) override;

    // The open windows from the bottom up: the one shown last is on top.
    const std::vector<const Form*>& stacking() const { return stacking_; }
    const Form* top() const { return stacking_.empty() ? nullptr : stacking_.back(); }
    // Told whenever a step may no longer be taken back.
    StepKeeper* steps = nullptr;

private:
    std::function<std::string()> screen_;
    std::vector<const Form*> stacking_;
};

}  // namespace kite
