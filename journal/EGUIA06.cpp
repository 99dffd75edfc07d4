// Guide page 6.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Calls the shared guide builder with 6 as the page number.
ENG_SCREEN(EGUIA06) { selva::diario::construirPaginaGuia(s, 6); }
