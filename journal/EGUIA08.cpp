// Guide page 8.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Fills the screen with page 8 through the shared guide builder.
ENG_SCREEN(EGUIA08) { selva::diario::construirPaginaGuia(s, 8); }
