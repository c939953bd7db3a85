// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/autosaves.hpp"

#include "core/game_state.hpp"
#include "play/save_shelf.hpp"

namespace kite {

Failure AutosaveWatch::observe(const Moment& moment, const GameState& state)
{
    const GameDate& d = moment.date;
    if (moment.kind == MomentKind::Loaded) {
        saved_.clear();
        saved_.insert(Day{d.year, d.month, d.day, false});
        return {};
    }
    const bool confession = moment.kind == MomentKind::ConfessionDue;
    if (!confession && moment.kind != MomentKind::Free)
        return {};
    const Day day{d.year, d.month, d.day, confession};
    if (saved_.contains(day) || !whyNotSavable(state).empty())
        return {};
    Failure failure =
        shelf_.autosave(recordFromState(state),
                        confession ? SaveShelf::Moment::BeforeConfession : SaveShelf::Moment::Day);
    if (failure.empty()) {
        saved_.insert(day);
        ++written_;
    }
    return failure;
}

}  // namespace kite
