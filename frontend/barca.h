#pragma once
// The boat at the shore of the opening story, rocking on the water for as long as its page is shown.

#include "engine/Context.h"
#include "engine/Display.h"
#include "frontend/animaciones.h"

namespace selva::frente {

// "Graficos/e000bote.png" (186 x 114) at `escala` of its size, mirrored left to right when `espejo`, centred at
// (x, y) and tilted to the first angle of its rocking.
eng::ImagePtr barca(eng::Screen& s, float x, float y, float escala, bool espejo, const Vaiven& vaiven);

}  // namespace selva::frente
