// Note pop-up 02, opened over its scene by a touch on the paper lying there.

#include "engine/SceneManager.h"
#include "frontend/nota.h"

ENG_SCREEN(POP02) { selva::frente::nota(s, "tpop02"); }
