// The map of area 2.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA02) { selva::diario::construirMapaArea(s, 2); }
