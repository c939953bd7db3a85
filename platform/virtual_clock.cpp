// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtual_clock.hpp"

#include <algorithm>

namespace kite {

// Linear search by window serial and control index; the pointer points into entries_ and stays
// good only until the next sync replaces the vector.
VirtualClock::Entry* VirtualClock::findEntry(int formSerial, int controlIndex)
{
    for (Entry& e : entries_)
        if (e.formSerial == formSerial && e.controlIndex == controlIndex)
            return &e;
    return nullptr;
}

// Rebuilds the list from scratch. A running timer whose restart count is unchanged keeps its old
// entry and due time. A new or restarted timer is due one interval from now, and stopped timers
// drop out.
void VirtualClock::sync()
{
    std::vector<Entry> next;
    for (Form* form : app_.openWindows()) {
        for (Control* c : form->controls()) {
            if (c->kind != ControlKind::Timer || !c->timerRunning())
                continue;
            const Entry* old = findEntry(form->serial(), c->index());
            if (old && old->restarts == c->restarts)
                next.push_back(*old);
            else
                next.push_back({form->serial(), c->index(), c->restarts, now_ + c->interval});
        }
    }
    entries_ = std::move(next);
}

void VirtualClock::advance(std::int64_t milliseconds)
{
    // A negative step counts as zero, so the clock never runs back.
    const std::int64_t target = now_ + std::max<std::int64_t>(milliseconds, 0);
    for (;;) {
        // Synced every round, because the previous tick may have started, stopped or restarted
        // timers.
        sync();
        // entries_ is in window and declaration order, so the first minimum
        // is the tie-break the host's event loop would make.
        auto due = std::min_element(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (due == entries_.end() || due->due > target || app_.ended())
            break;
        now_ = due->due;
        Form* form = nullptr;
        for (Form* f : app_.openWindows())
            if (f->serial() == due->formSerial)
                form = f;
        Control* timer = form->controls()[static_cast<std::size_t>(due->controlIndex)];
        // Rescheduled before the tick. With interval 100, due 100 and a target of 250, it fires at
        // 100 and 200; then 300 is past the target and the loop ends with now_ at 250.
        due->due += timer->interval;
        app_.tick(*form, *timer);
    }
    now_ = target;
    sync();
}

}  // namespace kite
