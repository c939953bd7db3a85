// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One control of a window, as plain data. Handlers change these fields and
// nothing else on screen; the view (or the driver) mirrors them.

#include "platform/phrase.hpp"

#include <string>
#include <string_view>

namespace kite {

class Form;

enum class ControlKind {
    Button,  // command button
    Option,  // option (radio) button
    Frame,   // captioned group box that contains other controls
    Label,
    TextBox,     // multi-line text box
    PictureBox,  // picture box: holds a picture and contains other controls
    Image,       // light image control: a picture, a tooltip, maybe a hand pointer
    Timer,
};

// The controls a view treats specially, whatever the window calls them.
enum class ControlRole {
    None,
    Continue,      // moves the story on: what Enter, skipping and auto-advance press
    MessagePanel,  // the story's text: a new text is announced and kept in the history
    Yes,           // the answers to a question; while one is up the story waits
    No,
};

// The part of its window a control belongs to, so that a view can arrange a
// window's parts on a small screen without knowing its controls: the
// picture with what lies on it, the text read with its answers and 继续, the
// commands with their groups. A control in a container belongs where its
// container does; a window with one part leaves them all at None.
enum class ControlRegion {
    None,
    Scene,
    Panel,
    Commands,
};

// Positions are kept in twips, 15 to a pixel, the unit in which figures move.
inline constexpr int twipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// Pixel positions as the window layouts give them, converted to twips.
constexpr Rect pixels(int left, int top, int width, int height)
{
    return {left * twipsPerPixel, top * twipsPerPixel, width * twipsPerPixel,
            height * twipsPerPixel};
}

class Control {
public:
    // Registers itself with its form, so declaration order is the form's order.
    Control(Form& owner, ControlKind kind, std::string_view name, Rect rect = {},
            Control* container = nullptr);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlKind kind;
    const std::string name;
    Control* const container;  // nullptr: the window itself

    std::string text;  // caption of buttons, frames, labels; text of text boxes
    std::string tooltip;
    std::string picture;  // picture file key; empty for controls without one
    bool handPointer = false;
    bool border = true;  // picture boxes: a thin frame around the picture
    std::string font;    // a font family for this control; empty: the window's
    ControlRole role = ControlRole::None;
    ControlRegion region = ControlRegion::None;
    // What a screen reader calls the control when it shows no words: a
    // picture without a tooltip, a label or text box while it is empty.
    std::string description;
    // The same words as the catalogue's phrases, for a view in another
    // language; kept by setText, setTooltip and setDescription.
    ControlWords words;
    bool enabled = true;
    bool visible = true;
    bool value = false;  // option buttons: selected
    Rect rect;
    int layer = 0;  // stacking among siblings: higher is drawn above

    // Timers. `restarts` goes up whenever the period must start afresh
    // (switched from off to on, or given an interval), so a host can tell a
    // restart apart from a timer that simply stayed on.
    int interval = 0;
    unsigned restarts = 0;  // wraps around harmlessly: only changes matter
    void setTimerEnabled(bool on);
    void setInterval(int milliseconds);
    bool timerRunning() const { return enabled && interval > 0; }

    int index() const { return index_; }
    Form& form() const { return owner_; }

private:
    Form& owner_;
    int index_ = 0;
};

}  // namespace kite
