#pragma once
// Conditions on how much of a scene's object shows, read when a touch asks: many objects answer only once their
// fade-in is over, or only while something over them has faded away.

#include <string>

#include "areas/kit/condicion.h"

namespace selva::kit {

// The named object stands at full opacity (1): shown, and any fade-in over.
Cond entero(std::string nombre);
// The named object stands at opacity 0.
Cond transparente(std::string nombre);

}  // namespace selva::kit
