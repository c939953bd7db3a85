// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/pad_bindings.hpp"

#include <cmath>
#include <cstddef>

namespace kite {

namespace {

// A command that always performs `action`, whatever has the focus.
constexpr PadCommand perform(PlayerAction action)
{
    return PadCommand{PadCommand::Kind::Perform, action};
}

// Down and right go on in reading order, up and left back.
constexpr PadCommand move(PadDirection direction)
{
    // The direction is kept beside the fallback action, for a view that can move the focus
    // spatially.
    const bool onwards = direction == PadDirection::Down || direction == PadDirection::Right;
    return PadCommand{PadCommand::Kind::Move,
                      onwards ? PlayerAction::NextControl : PlayerAction::PreviousControl,
                      direction};
}

// Indexed by PadButton.
constexpr std::array<PadBinding, padButtonCount> bindings{
    PadBinding{PadButton::A, "a", 0, PadCommand{PadCommand::Kind::Press}, false},
    PadBinding{PadButton::B, "b", 1, PadCommand{PadCommand::Kind::Dismiss}, false},
    PadBinding{PadButton::X, "x", 2, perform(PlayerAction::Auto), false},
    PadBinding{PadButton::Y, "y", 3, perform(PlayerAction::History), false},
    PadBinding{PadButton::LeftShoulder, "leftShoulder", 4, perform(PlayerAction::StepBack), false},
    PadBinding{PadButton::RightShoulder, "rightShoulder", 5, perform(PlayerAction::StepForward),
               false},
    PadBinding{PadButton::Back, "back", 8, PadCommand{PadCommand::Kind::Dismiss}, false},
    PadBinding{PadButton::Start, "start", 9, perform(PlayerAction::Settings), false},
    PadBinding{PadButton::DpadUp, "dpadUp", 12, move(PadDirection::Up), true},
    PadBinding{PadButton::DpadDown, "dpadDown", 13, move(PadDirection::Down), true},
    PadBinding{PadButton::DpadLeft, "dpadLeft", 14, move(PadDirection::Left), true},
    PadBinding{PadButton::DpadRight, "dpadRight", 15, move(PadDirection::Right), true},
};

// Checked at compile time. padBinding and PadRepeat index the table by the button's value, so
// reordering either the enum or the table fails the build.
constexpr bool inButtonOrder()
{
    for (std::size_t i = 0; i < bindings.size(); ++i)
        if (static_cast<std::size_t>(bindings[i].button) != i)
            return false;
    return true;
}
static_assert(inButtonOrder(), "the table is looked up by the button");

}  // namespace

std::span<const PadBinding> padBindings()
{
    return bindings;
}

const PadBinding& padBinding(PadButton button)
{
    // Not range-checked; `button` must be one of the twelve enumerators.
    return bindings[static_cast<std::size_t>(button)];
}

std::string_view padCommandKindName(PadCommand::Kind kind)
{
    switch (kind) {
    case PadCommand::Kind::Perform: return "perform";
    case PadCommand::Kind::Press: return "press";
    case PadCommand::Kind::Dismiss: return "dismiss";
    case PadCommand::Kind::Move: return "move";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

std::string_view padDirectionName(PadDirection direction)
{
    switch (direction) {
    case PadDirection::Up: return "up";
    case PadDirection::Down: return "down";
    case PadDirection::Left: return "left";
    case PadDirection::Right: return "right";
    }
    return {};
}

std::optional<PadButton> stickDirection(double x, double y)
{
    // Written as a negation, so a NaN, whose comparisons are all false, falls into the dead zone.
    // (0.3, 0.4) gives nothing; (0.6, -0.7) gives DpadUp, because |y| is larger and y is negative.
    if (!(std::abs(x) >= padDeadZone || std::abs(y) >= padDeadZone))
        return std::nullopt;  // NaN from a broken driver counts as resting
    // On a tie such as (0.6, 0.6) the strict comparison fails, and the vertical axis wins:
    // DpadDown.
    if (std::abs(x) > std::abs(y))
        return x < 0 ? PadButton::DpadLeft : PadButton::DpadRight;
    return y < 0 ? PadButton::DpadUp : PadButton::DpadDown;
}

std::vector<PadCommand> PadRepeat::update(const PadState& state, std::int64_t nowMs)
{
    // The stick is folded into the D-pad. A held DpadLeft together with a stick leaning left
    // counts as a single held button.
    std::array<bool, padButtonCount> held = state.held;
    if (const std::optional<PadButton> leaning = stickDirection(state.stickX, state.stickY))
        held[static_cast<std::size_t>(*leaning)] = true;
    std::vector<PadCommand> commands;
    for (std::size_t i = 0; i < padButtonCount; ++i) {
        const PadBinding& binding = bindings[i];
        // Letting go clears the press, so the next press fires again at once.
        if (!held[i]) {
            down_[i] = false;
            continue;
        }
        // A button pressed at 1000 ms fires at once and sets its first repeat for 1400 ms. An
        // update at 1450 ms fires again and sets the next for 1570 ms. A button that does not
        // repeat, such as A, fires only once per press.
        if (!down_[i]) {
            down_[i] = true;
            nextRepeat_[i] = nowMs + padRepeatDelayMs;
            commands.push_back(binding.command);
        } else if (binding.repeats && nowMs >= nextRepeat_[i]) {
            // A slow clock fires once, never a burst for the time it missed.
            nextRepeat_[i] = nowMs + padRepeatPeriodMs;
            commands.push_back(binding.command);
        }
    }
    return commands;
}

void PadRepeat::release()
{
    // Only `down_` is cleared. A button still held at the next update fires as a new press.
    down_ = {};
}

}  // namespace kite
