#pragma once
// An inscription that notes a clue: touched while its band is not showing, it notes the clue the first time (the
// notebook's drawing and the clue flag) and shows its band; later touches show the band again and note nothing.

#include <string>

#include "areas/kit/condicion.h"
#include "areas/kit/pasos.h"

namespace selva::kit {

// The band named so is not showing (its rectangle at opacity 0).
Cond sinBanda(std::string banda);

// The steps of a touch on the inscription.
Pasos leerInscripcion(std::string pista, std::string banda);

}  // namespace selva::kit
