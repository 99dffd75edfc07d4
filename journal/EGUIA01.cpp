// Guide page 1.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Hands the screen to the shared guide builder as page 1.
ENG_SCREEN(EGUIA01) { selva::diario::construirPaginaGuia(s, 1); }
