// SPDX-License-Identifier: GPL-3.0-or-later
// The driver inside a WebAssembly module. Its standard input is no terminal
// there, so node reads the lines and hands each to kite_driver_line.

#include "tools/driver/driver.hpp"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<kite::Driver> driver;
std::string answer;

}  // namespace

extern "C" {

// The answer to one line, or the empty text for a blank line or a comment.
// The game starts at the first line, once node has made the folder it was
// started from the working directory.
EMSCRIPTEN_KEEPALIVE const char* kite_driver_line(const char* line)
{
    if (!driver)
        driver = std::make_unique<kite::Driver>();
    answer = driver->execute(line).value_or(std::string());
    return answer.c_str();
}

}  // extern "C"
