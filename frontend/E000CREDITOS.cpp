// The credits: one picture that holds them all; a touch returns to the main menu.

#include "engine/SceneManager.h"
#include "frontend/comun.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(E000CREDITOS) { fondo(s, "Graficos/E000CREDITOS.jpg")->onTouch(eng::onEnded(volverAlMenu)); }
