// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 商店 (Command2): one portion of medicine at a price drawn for the visit
// (steps 200 and 250); the fifth visit meets 陈佩 instead (steps 1350 to 1366).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry ShopAnswer{200};  // 是 buys, 否 leaves
inline constexpr SceneEntry ShopFarewell{250};
inline constexpr SceneEntry MeetingChenPei{1350};
}  // namespace Scene

void addShop(MainWindowHandlers& handlers);

}  // namespace kite
