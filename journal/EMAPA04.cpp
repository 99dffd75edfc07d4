// The map of area 4.

#include "engine/SceneManager.h"
#include "journal/mapa_area.h"

ENG_SCREEN(EMAPA04) { selva::diario::construirMapaArea(s, 4); }
