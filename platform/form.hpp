// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window: its controls as data plus the handlers that change them.

#include "platform/control.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace kite {

class Application;

// Key codes as windows receive them.
inline constexpr int keyEnter = 13;
inline constexpr int keyEscape = 27;
inline constexpr int keyF1 = 112;  // F2 to F12 follow
inline constexpr int keyF3 = keyF1 + 2;

class Form {
public:
    Form(Application& app, std::string_view name, std::string_view caption, int clientWidth,
         int clientHeight);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    const std::string name;
    std::string caption;  // the title bar's text
    // What a screen reader adds to the caption, to tell apart windows whose
    // title bars say the same; empty: the caption alone.
    std::string description;
    // The caption and description as the catalogue's phrases.
    Phrase captionPhrase;
    Phrase descriptionPhrase;
    const int clientWidth;   // twips: the design size, which views scale
    const int clientHeight;  // twips

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(std::string_view controlName) const;
    // The first control the window gave this role; nullptr when none has it.
    Control* withRole(ControlRole role) const;

    // Whether every container above the control is visible / enabled.
    static bool shownWithContainers(const Control& c);
    static bool enabledWithContainers(const Control& c);
    // Absolute rectangle of a control within the window's client area.
    static Rect absoluteRect(const Control& c);
    // Controls in painting order, bottom first: a container before its
    // children, siblings by layer.
    std::vector<Control*> paintOrder() const;

    // Events. The default handlers do nothing.
    virtual void load() {}
    virtual void unload() {}
    virtual void click(Control&) {}
    virtual void keyDown(int /*keyCode*/) {}
    virtual void tick(Control& /*timer*/) {}
    // The player is about to see the window: an event has ended or a box is
    // opening over it. A window announces here the moments its last changes
    // brought about.
    virtual void announceChanges() {}

    Application& app() const { return app_; }
    int serial() const { return serial_; }

private:
    friend class Control;
    friend class Application;
    int add(Control& c);

    Application& app_;
    std::vector<Control*> controls_;
    int serial_ = 0;
};

// A control's or a window's words, from the catalogue: the Chinese in the
// string the game has always kept, the phrase beside it.
void setText(Control& c, const Template& t, std::vector<PhraseArg> args = {});
void setTooltip(Control& c, const Template& t, std::vector<PhraseArg> args = {});
void setDescription(Control& c, const Template& t, std::vector<PhraseArg> args = {});
void setCaption(Form& f, const Template& t, std::vector<PhraseArg> args = {});
void setDescription(Form& f, const Template& t, std::vector<PhraseArg> args = {});
// Words from outside the catalogue (a version number, a typed name): said
// as they are in every language.
void setVerbatimText(Control& c, std::string_view text);

}  // namespace kite
