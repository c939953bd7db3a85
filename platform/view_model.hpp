// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a view draws of one window, as plain data: the Qt view and the
// browser view both draw from this, so neither needs to know the game.

#include "platform/control.hpp"

#include <string>
#include <vector>

namespace kite {

class Form;

struct ControlView {
    int index = 0;       // the control's place in its window's declaration order
    int container = -1;  // the container's place in WindowModel::controls; -1: the window
    std::string name;
    ControlKind kind = ControlKind::Label;
    ControlRole role = ControlRole::None;
    ControlRegion region = ControlRegion::None;  // its own, else its container's
    Rect rect;         // within the window's client area, in twips (containers added in)
    std::string text;  // lines joined with CR LF, as the game writes them
    std::string picture;
    std::string tooltip;
    std::string description;
    std::string font;
    // The text, tooltip and description as the catalogue's phrases, so a
    // view can say them in the reader's language.
    ControlWords words;
    bool enabled = true;  // and every container above it
    bool visible = true;  // and every container above it
    bool value = false;
    bool border = true;
    bool handPointer = false;
    // Shown, but out of sight under another control or outside its
    // container: the keyboard passes it by.
    bool covered = false;
};

struct WindowModel {
    std::string name;
    std::string title;
    std::string description;  // for screen readers, beside the title
    Phrase titlePhrase;
    Phrase descriptionPhrase;
    int width = 0;  // design size of the client area, twips
    int height = 0;
    // Painting order, bottom first: a container before its children. No
    // timers: they draw nothing.
    std::vector<ControlView> controls;
};

WindowModel viewModel(const Form& form);

}  // namespace kite
