// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the windows need from whoever shows them.

#include <string_view>

namespace kite {

class Form;

class Host {
public:
    virtual ~Host() = default;
    virtual void windowShown(Form&) {}
    virtual void windowClosed(Form&) {}
    // Bring the screen up to date before a modal box opens.
    virtual void syncBeforeModal() {}
    // A modal message box with an OK button.
    virtual void messageBox(std::string_view text) = 0;
    // The native handle of a shown window, as media commands name it.
    virtual long long nativeHandle(const Form&) { return 0; }
};

}  // namespace kite
