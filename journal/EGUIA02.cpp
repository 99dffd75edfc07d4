// Guide page 2.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Has the common guide builder fill this screen with page 2.
ENG_SCREEN(EGUIA02) { selva::diario::construirPaginaGuia(s, 2); }
