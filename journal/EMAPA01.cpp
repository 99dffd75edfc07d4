// The map of area 1.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA01) { selva::diario::construirMapaArea(s, 1); }
