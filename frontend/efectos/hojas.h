#pragma once
// The falling leaves: three kinds of leaf drifting down from a line along the top edge, for as long as the screen
// that starts them is shown. The main menu and several scenes of the jungle use it.

#include <vector>

#include "engine/Context.h"
#include "engine/Display.h"
#include "engine/Particles.h"

namespace selva::efectos {

// The three kinds, named by their particle type: "hojas" ("Graficos/efhoja2.png"), "hojas2" ("Graficos/efhoja1.png")
// and "hojas3" ("Graficos/efhoja3.png").
enum class Hoja { hojas, hojas2, hojas3 };

// Starts the emitter "EHOJAS" in `capa` (the leaves are drawn there, over what lies beneath it in the screen) with
// the given kinds attached in the order given. The caller clears the particle effects before, as every screen
// with effects does; the emitter belongs to `c` and ends with it.
eng::EmitterPtr hojas(eng::Context& c, eng::Group& capa,
                      const std::vector<Hoja>& tipos = {Hoja::hojas, Hoja::hojas2, Hoja::hojas3});

}  // namespace selva::efectos
