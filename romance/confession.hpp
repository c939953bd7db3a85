#pragma once
// The confession: the final call once the school years are over (steps 850
// to 856), the outcome it earns, and the seven confession scenes (steps 880
// to 949), each of which hands over to one of the endings.

#include "core/handlers.hpp"

namespace kite {

class MainWindow;

// The outcome class, 1 (she loves him too) to 7 (outright refusal), of a
// confession total: the final score plus ten times the capped favour.
int outcomeClassForTotal(long long total);

// Caps favour at 100, sets outcomeClass from the total, and opens the scene
// of that class; the next Continue plays its first line.
void decideConfession(MainWindow& w);

void addConfession(MainWindowHandlers& handlers);

}  // namespace kite
