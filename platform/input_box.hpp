// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace kite {

// A modal box with a title, a prompt, a text field and OK / Cancel.
class InputBox {
public:
    virtual ~InputBox() = default;
    // The text typed on OK; the empty text on Cancel.
    virtual std::string ask(std::string_view title, std::string_view prompt,
                            std::string_view defaultText) = 0;
};

}  // namespace kite
