// The map of area 3.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA03) { selva::diario::construirMapaArea(s, 3); }
