// The map of area 6.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA06) { selva::diario::construirMapaArea(s, 6); }
