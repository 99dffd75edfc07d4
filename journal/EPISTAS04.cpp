// Hint list of level 4.

#include "engine/SceneManager.h"
#include "journal/pistas.h"

ENG_SCREEN(EPISTAS04) { selva::diario::construirListaPistas(s, selva::diario::listaDeNivel(4)); }
