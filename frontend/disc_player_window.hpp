// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

namespace kite {

// Form3 ("片头动画") and Form5 ("片尾动画"): play a video from the companion
// disc in drives E: to I:; the last button leaves for the title window or the
// end credits.
class DiscPlayerWindow : public Form {
public:
    enum class Kind { Opening, Ending };
    DiscPlayerWindow(Application& app, Kind kind);

    const Kind kind;
    Control Frame1;
    Control Command5;
    Control Command1;
    Control Command2;
    Control Command3;
    Control Command4;
    Control Command6;
    Control Label3;
    Control Label2;
    Control Label1;

    void click(Control& control) override;

private:
    void playFrom(char driveLetter);
};

}  // namespace kite
