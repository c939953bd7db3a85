// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small set of services the windows reach the outside world through.

#include "platform/host.hpp"
#include "platform/input_box.hpp"
#include "platform/media.hpp"
#include "platform/random.hpp"

namespace kite {

struct Platform {
    Random& random;
    InputBox& inputBox;
    Media& media;
    Host& host;
};

}  // namespace kite
