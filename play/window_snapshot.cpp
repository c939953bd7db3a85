// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/window_snapshot.hpp"

#include "core/main_window.hpp"
#include "platform/application.hpp"

#include <cstddef>

namespace kite {

namespace {

// Only the fields that gameStateFields lists are compared, each through its number or its text
// member pointer. A field with neither always counts as equal.
bool sameState(const GameState& a, const GameState& b)
{
    for (const GameStateField& field : gameStateFields()) {
        if (field.number && a.*field.number != b.*field.number)
            return false;
        if (field.text && a.*field.text != b.*field.text)
            return false;
    }
    return true;
}

bool sameControl(const ControlSnapshot& a, const ControlSnapshot& b)
{
    // restarts is not compared, so restarting a timer by itself is not a change.
    return a.text == b.text && a.tooltip == b.tooltip && a.picture == b.picture &&
           a.handPointer == b.handPointer && a.border == b.border && a.font == b.font &&
           a.description == b.description && a.words == b.words && a.enabled == b.enabled &&
           a.visible == b.visible && a.value == b.value && a.rect == b.rect && a.layer == b.layer &&
           a.interval == b.interval;
}

}  // namespace

WindowSnapshot takeSnapshot(const MainWindow& window)
{
    WindowSnapshot snapshot;
    snapshot.caption = window.caption;
    snapshot.captionPhrase = window.captionPhrase;
    snapshot.controls.reserve(window.controls().size());
    // Controls are kept in the order of window.controls(), and restoreSnapshot matches them back
    // by that index.
    for (const Control* c : window.controls())
        snapshot.controls.push_back({c->text, c->tooltip, c->picture, c->handPointer, c->border,
                                     c->font, c->description, c->words, c->enabled, c->visible,
                                     c->value, c->rect, c->layer, c->interval, c->restarts});
    snapshot.state = window.state;
    // The generator's state is kept too, so stepping back and acting again draws the same numbers.
    snapshot.random = window.platform().random.saved();
    return snapshot;
}

void restoreSnapshot(const WindowSnapshot& snapshot, MainWindow& window)
{
    window.caption = snapshot.caption;
    window.captionPhrase = snapshot.captionPhrase;
    const auto& controls = window.controls();
    // Only as many controls as both lists hold are restored. Extra controls on either side are
    // left alone.
    for (std::size_t i = 0; i < controls.size() && i < snapshot.controls.size(); ++i) {
        Control& c = *controls[i];
        const ControlSnapshot& s = snapshot.controls[i];
        c.text = s.text;
        c.tooltip = s.tooltip;
        c.picture = s.picture;
        c.handPointer = s.handPointer;
        c.border = s.border;
        c.font = s.font;
        c.description = s.description;
        c.words = s.words;
        c.enabled = s.enabled;
        c.visible = s.visible;
        c.value = s.value;
        c.rect = s.rect;
        c.layer = s.layer;
        c.interval = s.interval;
        // Never a count the host has seen, so it starts the period again.
        if (c.kind == ControlKind::Timer)
            ++c.restarts;
    }
    // The music is the one sound the player switches on and off: it follows
    // its switch back, as the music button would have played it.
    if (snapshot.state.musicToggle != window.state.musicToggle) {
        // When the snapshot's toggle is 1, the music is closed. Otherwise it is opened and played
        // again.
        if (snapshot.state.musicToggle == 1) {
            window.mciExecute("close media.mid");
        } else {
            window.mciExecute("open media.mid");
            window.mciExecute("Play media.mid");
        }
    }
    // The state is replaced only after the music comparison above, which needs the window's
    // present toggle.
    window.state = snapshot.state;
    // A snapshot without a saved generator state leaves the generator as it is.
    if (snapshot.random)
        window.platform().random.restore(*snapshot.random);
}

bool sameMoment(const WindowSnapshot& a, const WindowSnapshot& b)
{
    // captionPhrase and each timer's restarts are not compared, so changes to them alone do not
    // make a new moment.
    if (a.caption != b.caption || a.random != b.random || !sameState(a.state, b.state) ||
        a.controls.size() != b.controls.size())
        return false;
    for (std::size_t i = 0; i < a.controls.size(); ++i)
        if (!sameControl(a.controls[i], b.controls[i]))
            return false;
    return true;
}

}  // namespace kite
