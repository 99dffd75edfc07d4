// The map of area 5.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA05) { selva::diario::construirMapaArea(s, 5); }
