// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The address of the game's site, for the save manager's QR code: the
// setting "address" of [site] in the settings file when there is one,
// otherwise the address the game was built with (KITE_SITE_URL); empty
// when neither is set, and then there is no QR code. Only an http or https
// address counts: the code is a link a phone's camera opens.

#include <QString>

namespace kite {

QString siteAddress(const QString& settingsFile);
// What the game was built with, checked as above.
QString builtInSiteAddress();

}  // namespace kite
