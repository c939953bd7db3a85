// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game pad's buttons onto the player's actions, the same in both views:
// the D-pad or the left stick moves the focus, A presses what has it (or
// 继续), B closes a box or lets the focus go, X auto, Y the history, the
// shoulders step back and forward, Start the settings. Each view reads its
// own pad (the page the browser's standard mapping, the desktop SDL's game
// controllers) and turns what it reads into these buttons.

#include "play/actions.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kite {

// The buttons of a pad laid out as the common controllers are: A below, B
// right, X left, Y on top of the four face buttons.
enum class PadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};
inline constexpr std::size_t padButtonCount = 12;

enum class PadDirection { Up, Down, Left, Right };

// What a button does. Moves and presses depend on what has the focus,
// which only a view knows; the action is what a view does that cannot
// (a window without focus presses 继续, a view without a spatial move goes
// to the next or the previous control).
struct PadCommand {
    enum class Kind {
        Perform,  // the action, as its key does
        Press,    // the focused control, else the action (继续)
        Dismiss,  // the box or window on top closes, or the focus goes
        Move,     // the focus towards `direction`, else the action
    };
    Kind kind = Kind::Perform;
    PlayerAction action = PlayerAction::Continue;
    PadDirection direction = PadDirection::Down;
    bool operator==(const PadCommand&) const = default;
};

struct PadBinding {
    PadButton button;
    // The button's name in both views ("a", "leftShoulder", "dpadUp").
    std::string_view name;
    // Its index in the browser's standard gamepad mapping.
    int standardIndex;
    PadCommand command;
    // Held down, it goes on as a held key does (the focus moves on).
    bool repeats;
};

// Every binding, in the order the manual's key table lists them.
std::span<const PadBinding> padBindings();
const PadBinding& padBinding(PadButton button);
std::string_view padCommandKindName(PadCommand::Kind kind);
std::string_view padDirectionName(PadDirection direction);

// The left stick counts as the D-pad once it leans this far (of 1) along
// one axis; a held button goes on after the delay, then every period.
inline constexpr double padDeadZone = 0.5;
inline constexpr int padRepeatDelayMs = 400;
inline constexpr int padRepeatPeriodMs = 120;

// The D-pad's button held by a stick at (x, y), each from -1 to 1 with y
// growing downwards, as both views read it; none inside the dead zone. The
// axis leant on further wins.
std::optional<PadButton> stickDirection(double x, double y);

// A pad as it is at one moment.
struct PadState {
    std::array<bool, padButtonCount> held{};
    double stickX = 0;
    double stickY = 0;
    bool operator==(const PadState&) const = default;
};

// Turns the pad's states, read now and then on the view's clock, into the
// commands the player gave: one when a button goes down, more while a
// repeating one stays down.
class PadRepeat {
public:
    // The commands since the last call; `nowMs` never goes back.
    std::vector<PadCommand> update(const PadState& state, std::int64_t nowMs);
    // Every button let go, as when the pad is unplugged: nothing fires.
    void release();

private:
    std::array<bool, padButtonCount> down_{};
    std::array<std::int64_t, padButtonCount> nextRepeat_{};
};

}  // namespace kite
