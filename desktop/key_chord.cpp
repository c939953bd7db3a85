// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/key_chord.hpp"

#include <QKeyEvent>

#include <string_view>

namespace kite {

std::optional<KeyChord> chordOf(const QKeyEvent& event)
{
    const int key = event.key();
    std::string_view name;
    // Return and the keypad's Enter share one name, as do Tab and Backtab, so the table binds each
    // pair once.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: name = "Enter"; break;
    case Qt::Key_Space: name = "Space"; break;
    case Qt::Key_Backspace: name = "Backspace"; break;
    case Qt::Key_PageUp: name = "PageUp"; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: name = "Tab"; break;
    case Qt::Key_Control: name = "Control"; break;
    default: break;
    }
    static constexpr std::string_view letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                   "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                   "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static constexpr std::string_view functionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                        "F7", "F8", "F9", "F10", "F11", "F12"};
    // Indexes by offset from Key_A and Key_F1, which holds because Qt numbers those keys in runs:
    // Key_C - Key_A = 2 gives "C".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        name = letters[key - Qt::Key_A];
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        name = functionKeys[key - Qt::Key_F1];
    // Digits, arrows and every other key not named above give no chord.
    if (name.empty())
        return std::nullopt;
    // The keypad flag is dropped so that the keypad's Enter carries the same modifiers as Return.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // The system's own key held with it makes a chord of the system's.
    if (modifiers.testFlag(Qt::MetaModifier))
        return std::nullopt;
    // Shift+Tab comes as Backtab, with or without Shift among the modifiers.
    return KeyChord{name, modifiers.testFlag(Qt::ControlModifier),
                    modifiers.testFlag(Qt::ShiftModifier) || key == Qt::Key_Backtab,
                    modifiers.testFlag(Qt::AltModifier)};
}

std::optional<PlayerAction> actionOf(const QKeyEvent& event)
{
    const std::optional<KeyChord> chord = chordOf(event);
    PlayerAction action;
    // An unnamed key and a chord with no binding in the table both give nothing.
    if (!chord || !actionForKey(*chord, action))
        return std::nullopt;
    return action;
}

}  // namespace kite
