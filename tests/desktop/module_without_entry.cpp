// SPDX-License-Identifier: GPL-3.0-or-later
// A shared library that loads but has no media entry point: what the game
// finds when something else lies where its module should be.

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int kite_something_else()
{
    return 0;
}
