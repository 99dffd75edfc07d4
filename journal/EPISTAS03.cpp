// Hint list of level 3.

#include "engine/SceneManager.h"
#include "journal/pistas.h"

ENG_SCREEN(EPISTAS03) { selva::diario::construirListaPistas(s, selva::diario::listaDeNivel(3)); }
