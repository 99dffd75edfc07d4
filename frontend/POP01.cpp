// Note pop-up 01, opened over its scene by a touch on the paper lying there.

#include "engine/SceneManager.h"
#include "frontend/nota.h"

ENG_SCREEN(POP01) { selva::frente::nota(s, "tpop01"); }
