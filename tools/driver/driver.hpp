// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless driver: runs the real game on a virtual clock with scripted
// draws, input boxes and media, one command per line, one JSON line back.

#include "platform/application.hpp"
#include "platform/virtual_clock.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace kite {

class Driver {
public:
    Driver();

    // The answer to one line, or nothing for a blank line or a comment.
    std::optional<std::string> execute(std::string_view line);
    // Reads lines until the end of the input, answering each.
    void run(std::istream& in, std::ostream& out);

    Application& application() { return app_; }

private:
    std::string dispatch(std::string_view command, std::string_view argument);
    std::string click(std::string_view target);
    std::string key(std::string_view argument);
    std::string closeBox(std::string_view argument);
    std::string advance(std::string_view argument);
    std::string seed(std::string_view argument);
    std::string rnd(std::string_view argument);
    std::string set(std::string_view argument);
    std::string dump();

    ScriptedPlatform platform_;
    Application app_;
    VirtualClock clock_;
};

}  // namespace kite
