// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

namespace kite {

// Form1, "作者的话": the author's letter; leads on to the title window.
class StartupWindow : public Form {
public:
    explicit StartupWindow(Application& app);

    Control Picture1;
    Control Text1;
    Control Label1;
    Control Label5;
    Control Label2;
    Control Label4;
    Control Label3;
    Control Command1;
    Control Command2;

    void click(Control& control) override;
};

}  // namespace kite
