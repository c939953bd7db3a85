// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

#include <string_view>

namespace kite {

// Form6, the end credits: four landscape strips scroll sideways at their own
// speeds, the hero walks on the spot, and the credit box rises line after
// line up to "THE END". It is the last window, so closing it ends the program.
class CreditsWindow : public Form {
public:
    explicit CreditsWindow(Application& app);

    Control Picture6;  // clouds
    Control Picture5;  // mountains
    Control Picture2;  // meadow
    Control Picture1;  // grass
    Control Picture3;  // the hero, first pose
    Control Picture4;  // the hero, second pose, over the first
    Control Text3;     // the credit box
    Control Text1;     // rights notice
    Control Timer1;    // walking figure
    Control Timer2;    // grass
    Control Timer3;    // meadow
    Control Timer4;    // mountains
    Control Timer5;    // clouds
    Control Timer6;    // credit roll

    int creditCount = 0;  // credit lines shown so far, 0 to 8
    int blinkState = 0;   // 1 while the second pose is shown

    // Every strip holds its landscape twice, one copy this many twips (399
    // pixels) after the other.
    static constexpr int landscapeRepeat = 5985;

    void load() override;
    void tick(Control& timer) override;

private:
    void rollCredits();
    void showCreditLine(const Template& line);
    void restartScroll();
    void scroll(Control& strip, int step);
    void walk();
};

}  // namespace kite
