// Guide page 5.

#include "engine/SceneManager.h"
#include "journal/guia.h"

// Leaves the layout to the shared guide builder, giving page 5.
ENG_SCREEN(EGUIA05) { selva::diario::construirPaginaGuia(s, 5); }
