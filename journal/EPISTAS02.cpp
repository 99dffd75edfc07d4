// Hint list of level 2.

#include "engine/SceneManager.h"
#include "journal/pistas.h"

ENG_SCREEN(EPISTAS02) { selva::diario::construirListaPistas(s, selva::diario::listaDeNivel(2)); }
