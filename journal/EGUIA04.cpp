// Guide page 4.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Builds its whole content through the shared guide builder, page 4.
ENG_SCREEN(EGUIA04) { selva::diario::construirPaginaGuia(s, 4); }
