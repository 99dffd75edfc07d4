// Guide page 7.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Lets the shared guide builder set up this screen for page 7.
ENG_SCREEN(EGUIA07) { selva::diario::construirPaginaGuia(s, 7); }
