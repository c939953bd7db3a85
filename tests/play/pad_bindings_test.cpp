// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/pad_bindings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kite {
namespace {

using Kind = PadCommand::Kind;

// The expected kind, action and repeat flag for one button.
struct ButtonCase {
    PadButton button;
    Kind kind;
    PlayerAction action;
    bool repeats;
};

// What the manual promises for each button.
const ButtonCase buttonCases[] = {
    {PadButton::A, Kind::Press, PlayerAction::Continue, false},
    {PadButton::B, Kind::Dismiss, PlayerAction::Continue, false},
    {PadButton::X, Kind::Perform, PlayerAction::Auto, false},
    {PadButton::Y, Kind::Perform, PlayerAction::History, false},
    {PadButton::LeftShoulder, Kind::Perform, PlayerAction::StepBack, false},
    {PadButton::RightShoulder, Kind::Perform, PlayerAction::StepForward, false},
    {PadButton::Start, Kind::Perform, PlayerAction::Settings, false},
    {PadButton::DpadUp, Kind::Move, PlayerAction::PreviousControl, true},
    {PadButton::DpadLeft, Kind::Move, PlayerAction::PreviousControl, true},
    {PadButton::DpadDown, Kind::Move, PlayerAction::NextControl, true},
    {PadButton::DpadRight, Kind::Move, PlayerAction::NextControl, true},
};

TEST(PadBindings, EachButtonDoesWhatTheManualSays)
{
    for (const ButtonCase& c : buttonCases) {
        const PadBinding& binding = padBinding(c.button);
        SCOPED_TRACE(std::string(binding.name));
        EXPECT_EQ(binding.button, c.button);
        EXPECT_EQ(binding.command.kind, c.kind);
        // The action is not compared for a Dismiss binding, so B's Continue column goes unchecked.
        if (c.kind != Kind::Dismiss) {
            EXPECT_EQ(binding.command.action, c.action);
        }
        EXPECT_EQ(binding.repeats, c.repeats);
    }
}

TEST(PadBindings, TheDpadMovesTheWayItPoints)
{
    const std::pair<PadButton, PadDirection> arrows[] = {
        {PadButton::DpadUp, PadDirection::Up},
        {PadButton::DpadDown, PadDirection::Down},
        {PadButton::DpadLeft, PadDirection::Left},
        {PadButton::DpadRight, PadDirection::Right},
    };
    for (const auto& [button, direction] : arrows)
        EXPECT_EQ(padBinding(button).command.direction, direction) << padBinding(button).name;
}

// Names and standard indices must be unique across the whole table, and each index must fall in
// the 17 slots, 0 to 16.
TEST(PadBindings, NamesAndStandardIndicesAreEachOnce)
{
    std::set<std::string_view> names;
    std::set<int> indices;
    for (const PadBinding& binding : padBindings()) {
        EXPECT_TRUE(names.insert(binding.name).second) << binding.name;
        EXPECT_TRUE(indices.insert(binding.standardIndex).second) << binding.name;
        // The browser's standard mapping has 17 buttons.
        EXPECT_GE(binding.standardIndex, 0);
        EXPECT_LE(binding.standardIndex, 16);
    }
    // A, B, X, Y are the first four of the standard mapping; the D-pad is 12 to 15.
    EXPECT_EQ(padBinding(PadButton::A).standardIndex, 0);
    EXPECT_EQ(padBinding(PadButton::Y).standardIndex, 3);
    EXPECT_EQ(padBinding(PadButton::Start).standardIndex, 9);
    EXPECT_EQ(padBinding(PadButton::DpadUp).standardIndex, 12);
    EXPECT_EQ(padBinding(PadButton::DpadRight).standardIndex, 15);
}

// held is nullopt when the stick reads as no direction.
struct StickCase {
    double x;
    double y;
    std::optional<PadButton> held;
};

TEST(PadBindings, TheStickLeansPastTheDeadZone)
{
    // The dead zone ends at 0.5: 0.49 is still nothing, while 0.5 leans. Negative y is up. When
    // both axes are past, the larger one wins, so 0.7, -0.9 is up. NaN on both axes is nothing.
    const StickCase cases[] = {
        {0, 0, std::nullopt},
        {0.49, -0.49, std::nullopt},
        {-0.3, 0.2, std::nullopt},
        {0.5, 0, PadButton::DpadRight},
        {-1, 0.2, PadButton::DpadLeft},
        {0.1, -0.8, PadButton::DpadUp},
        {0.2, 0.9, PadButton::DpadDown},
        // Both past: the axis leant on further.
        {0.7, -0.9, PadButton::DpadUp},
        {-0.95, 0.6, PadButton::DpadLeft},
        {std::nan(""), std::nan(""), std::nullopt},
    };
    for (const StickCase& c : cases)
        EXPECT_EQ(stickDirection(c.x, c.y), c.held) << c.x << ", " << c.y;
}

// held is indexed by the button's enum value; every other button stays released.
PadState holding(std::initializer_list<PadButton> buttons)
{
    PadState state;
    for (PadButton button : buttons)
        state.held[static_cast<std::size_t>(button)] = true;
    return state;
}

// The commands the given buttons are bound to, in the order given, as update is expected to return
// them.
std::vector<PadCommand> commandsOf(std::initializer_list<PadButton> buttons)
{
    std::vector<PadCommand> commands;
    for (PadButton button : buttons)
        commands.push_back(padBinding(button).command);
    return commands;
}

// A pad read on a clock: what each reading fires.
struct Reading {
    // Readings in a case go in rising time, and update sees them in that order.
    std::int64_t ms;
    PadState state;
    std::vector<PadCommand> fired;
};

struct RepeatCase {
    const char* what;
    std::vector<Reading> readings;
};

// Each case gets a fresh PadRepeat. In the late-reading case the reading at 10000 fires once and
// restarts the period from then, so 10001 fires nothing. In the re-press case, 700 after a press
// at 350 fires nothing, which holds only while padRepeatDelayMs exceeds 350.
TEST(PadRepeat, FiresOnPressAndGoesOnForHeldMoves)
{
    const PadState down = holding({PadButton::DpadDown});
    const PadState a = holding({PadButton::A});
    PadState stickRight;
    stickRight.stickX = 0.8;
    PadState stickAndDpad = holding({PadButton::DpadRight});
    stickAndDpad.stickX = 1;
    const std::vector<PadCommand> none;
    // With the stick and the D-pad both right, letting go of the D-pad at 100 while the stick
    // stays right is no release, so nothing new fires.
    const RepeatCase cases[] = {
        {"a press fires once, however long it is held",
         {{0, a, commandsOf({PadButton::A})},
          {500, a, none},
          {5000, a, none},
          {5001, {}, none},
          {5002, a, commandsOf({PadButton::A})}}},
        {"a held move waits for the delay, then goes on every period",
         {{0, down, commandsOf({PadButton::DpadDown})},
          {padRepeatDelayMs - 1, down, none},
          {padRepeatDelayMs, down, commandsOf({PadButton::DpadDown})},
          {padRepeatDelayMs + padRepeatPeriodMs - 1, down, none},
          {padRepeatDelayMs + padRepeatPeriodMs, down, commandsOf({PadButton::DpadDown})}}},
        {"a late reading fires once, not for every period it missed",
         {{0, down, commandsOf({PadButton::DpadDown})},
          {10000, down, commandsOf({PadButton::DpadDown})},
          {10001, down, none}}},
        {"letting go and pressing again starts the delay anew",
         {{0, down, commandsOf({PadButton::DpadDown})},
          {300, {}, none},
          {350, down, commandsOf({PadButton::DpadDown})},
          {700, down, none}}},
        {"the stick is the D-pad",
         {{0, stickRight, commandsOf({PadButton::DpadRight})},
          {padRepeatDelayMs, stickRight, commandsOf({PadButton::DpadRight})}}},
        {"the stick and the D-pad the same way are one press",
         {{0, stickAndDpad, commandsOf({PadButton::DpadRight})}, {100, stickRight, none}}},
        {"two buttons together fire both, in the table's order",
         {{0, holding({PadButton::Start, PadButton::B}),
           commandsOf({PadButton::B, PadButton::Start})}}},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.what);
        PadRepeat repeat;
        for (const Reading& reading : c.readings)
            EXPECT_EQ(repeat.update(reading.state, reading.ms), reading.fired)
                << "at " << reading.ms;
    }
}

// release() forgets what was held, so a button still down at the next update counts as a fresh
// press.
TEST(PadRepeat, AButtonStillHeldAfterAReleaseFiresAgain)
{
    PadRepeat repeat;
    const PadState a = holding({PadButton::A});
    EXPECT_EQ(repeat.update(a, 0).size(), 1U);
    repeat.release();
    EXPECT_EQ(repeat.update(a, 1), commandsOf({PadButton::A}));
}

}  // namespace
}  // namespace kite
