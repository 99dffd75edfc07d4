// Note pop-up 07, opened over its scene by a touch on the paper lying there.

#include "engine/SceneManager.h"
#include "frontend/nota.h"

ENG_SCREEN(POP07) { selva::frente::nota(s, "tpop07"); }
