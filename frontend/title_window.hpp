// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

namespace kite {

// Form2, "纸鸢时光3.0": the premise of the story; starts the game.
class TitleWindow : public Form {
public:
    explicit TitleWindow(Application& app);

    Control Picture1;
    Control Label1;
    Control Text1;
    Control Command3;
    Control Command1;
    Control Command2;

    void click(Control& control) override;
};

}  // namespace kite
