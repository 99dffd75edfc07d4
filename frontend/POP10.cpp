// Note pop-up 10, opened over its scene by a touch on the paper lying there.

#include "engine/SceneManager.h"
#include "frontend/nota.h"

ENG_SCREEN(POP10) { selva::frente::nota(s, "tpop10"); }
