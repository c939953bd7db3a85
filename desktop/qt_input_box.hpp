// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/input_box.hpp"

namespace kite {

class QtHost;

// QInputDialog with the game's title and prompt; Chinese typing works through
// the system's input method.
class QtInputBox : public InputBox {
public:
    explicit QtInputBox(QtHost& host) : host_(host) {}
    std::string ask(std::string_view title, std::string_view prompt,
                    std::string_view defaultText) override;

private:
    QtHost& host_;
};

}  // namespace kite
