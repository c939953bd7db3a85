#pragma once
// The four ending texts after the confession (steps 950, 951, 953, 955) and
// the hand-over to the ending animation window (step 960).

#include "core/handlers.hpp"

namespace kite {

class MainWindow;

// Clears the picture area back to the room; the next Continue plays step 960.
void closeEnding(MainWindow& w);

void addEndings(MainWindowHandlers& handlers);

}  // namespace kite
