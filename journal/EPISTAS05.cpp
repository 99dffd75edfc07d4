// Hint list of level 5.

#include "engine/SceneManager.h"
#include "journal/pistas.h"

ENG_SCREEN(EPISTAS05) { selva::diario::construirListaPistas(s, selva::diario::listaDeNivel(5)); }
