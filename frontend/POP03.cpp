// Note pop-up 03, opened over its scene by a touch on the paper lying there.

#include "engine/SceneManager.h"
#include "frontend/nota.h"

ENG_SCREEN(POP03) { selva::frente::nota(s, "tpop03"); }
