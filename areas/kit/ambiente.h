#pragma once
// Ambient loops that belong to a group of neighbouring screens rather than to one: a waterfall heard from the
// screens around it. The screen that starts the loop owns it like any other; a neighbour entered from it takes it
// over, so it goes on across the change and ends when play leaves the group by any other way.

#include <string>

#include "areas/kit/bloques.h"
#include "areas/kit/condicion.h"

namespace selva::kit {

// Starts `archivo` looping on `canal` when `cuando` holds as the scene is built; a loop of the same file already
// playing there goes on (and is this scene's from then on).
Bloque ambienteSi(Cond cuando, std::string archivo, int canal);

// Keeps `archivo` looping on `canal` while this scene is shown, when a neighbour left it playing there; starts
// nothing when it does not play (a loop fading out goes on fading).
Bloque seguirAmbiente(std::string archivo, int canal);

}  // namespace selva::kit
