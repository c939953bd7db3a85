// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Schedules the timers of the open windows on a clock that moves only when
// told to, so tests and the driver play timers exactly and repeatably.

#include "platform/application.hpp"

#include <cstdint>
#include <vector>

namespace kite {

class VirtualClock {
public:
    explicit VirtualClock(Application& app) : app_(app) {}

    // Picks up timers switched on, off or restarted since the last call.
    void sync();
    // Moves the clock, firing due timers one at a time in time order; ties in
    // the order of the windows and of the timers' declaration.
    void advance(std::int64_t milliseconds);
    std::int64_t now() const { return now_; }

private:
    struct Entry {
        int formSerial;
        int controlIndex;
        unsigned restarts;
        std::int64_t due;
    };
    Entry* findEntry(int formSerial, int controlIndex);

    Application& app_;
    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
};

}  // namespace kite
