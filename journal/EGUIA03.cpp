// Guide page 3.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Passes page number 3 to the builder all guide screens share.
ENG_SCREEN(EGUIA03) { selva::diario::construirPaginaGuia(s, 3); }
