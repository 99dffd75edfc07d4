/*
 * Stacks the paper, the text and the close button in that order, so the button lies above the
 * paper that claims touches.
 */
#include "frontend/nota.h"

#include <string>

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "shell/config.h"
#include "shell/sonidos.h"
#include "shell/traducciones.h"

namespace selva::frente {

void nota(eng::Screen& s, std::string_view clave) {
    auto papel = s.image("Graficos/popfondo.jpg", 480, 320, 240, 160);
    // At 0.9 the sheet measures 432 by 288, leaving a margin of the scene visible around it.
    papel->xScale = papel->yScale = 0.9f;
    papel->onTouch([](eng::TouchEvent&) { return true; });
    s.text(textoDe(traducciones::texto(clave), fcarta, 38, kTinta, 360), 255, 160);
    auto cerrar = s.image("Graficos/Bcerrar.png", 58, 58);
    esquina(*cerrar, 417, 10);
    cerrar->onTouch(eng::onEnded([] {
        tocarBoton();
        eng::scenes().hidePopup();
    }));
}

}  // namespace selva::frente
