#pragma once

#include "engine/Context.h"

namespace selva::diario {

// Builds guide page 1 to 8: the clue drawings noted so far, the page-turn regions the page has, and
// the back button to the index.
void construirPaginaGuia(eng::Screen& s, int pagina);

}  // namespace selva::diario
