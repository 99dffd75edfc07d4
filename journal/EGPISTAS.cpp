// The hint levels: five labels, each opening its hint list. Every level is open from the start.

#include <cstdio>
#include <string>

#include "engine/SceneManager.h"
#include "journal/diario.h"
#include "shell/config.h"
#include "shell/hud.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::diario;

ENG_SCREEN(EGPISTAS) {
    ocultarhud();
    fondo(s, "Graficos/E000PISTAS.jpg");

    for (int nivel = 1; nivel <= 5; ++nivel) {
        eng::TextOptions o;
        o.text = traducciones::texto("nivel" + std::to_string(nivel));
        o.font = std::string(fuente);
        o.size = 17;
        o.width = 390;
        o.align = eng::Align::center;
        o.color = {68, 37, 16, 255};
        auto etiqueta = s.text(s.group(), o, 240, 40.0f + 60.0f * static_cast<float>(nivel - 1));
        etiqueta->name = "nivel" + std::to_string(nivel);
        char lista[16];
        std::snprintf(lista, sizeof lista, "EPISTAS%02d", nivel);
        alTerminar(*etiqueta, false, [pantalla = std::string(lista)] { pasarPagina(pantalla); });
    }

    // Its square overlaps the right end of level 1's label; neither claims, so a touch there asks for
    // the index first, and the first change asked for is the one taken.
    auto atras = botonAtras(s, s.group(), 426, 11);
    alTerminar(*atras, false, volverAlIndice);
}
