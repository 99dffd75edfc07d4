#pragma once

#include "engine/Context.h"

namespace selva::diario {

// Builds the map of area 1 to 6: the map sheet in a scroll view, the cells of the scenes visited,
// the marker on the cell of the scene the journal was opened in, and the back button to the world map.
void construirMapaArea(eng::Screen& s, int area);

}  // namespace selva::diario
