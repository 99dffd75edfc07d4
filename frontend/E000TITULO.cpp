// The title: the first screen after start-up. Any touch leads to the main menu.

#include "engine/SceneManager.h"
#include "frontend/animaciones.h"
#include "frontend/comun.h"
#include "shell/config.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(E000TITULO) {
    auto imagen = fondo(s, "Graficos/E000TITULO.jpg");
    auto aviso = s.text(textoDe(traducciones::texto("t001a"), fgill, 22, {60, 140, 175, 255}), 240, 265);
    aviso->name = "aviso";
    pulsar(s, aviso, 1500, 1000);
    // The prompt has no handler, so a touch on it reaches the picture, faded out or not.
    imagen->onTouch(eng::onEnded(volverAlMenu));
}
