// Hint list of level 1.

#include "engine/SceneManager.h"
#include "journal/pistas.h"

ENG_SCREEN(EPISTAS01) { selva::diario::construirListaPistas(s, selva::diario::listaDeNivel(1)); }
