#pragma once
// Rain: drops thrown up from a line above the screen that soon fall, for as long as the screen is shown.

#include "engine/Context.h"
#include "engine/Display.h"
#include "engine/Particles.h"

namespace selva::efectos {

// Starts the emitter "Elluvia" in `capa` with its one drop kind "lluvia". The caller clears the particle effects
// before; the emitter belongs to `c` and ends with it.
eng::EmitterPtr lluvia(eng::Context& c, eng::Group& capa);

}  // namespace selva::efectos
