// The letter of the opening story; a touch turns to the voyage.

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "frontend/pagina_texto.h"
#include "shell/EstadoJuego.h"
#include "shell/config.h"
#include "shell/traducciones.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(EINTRO2) {
    // All pages from EINTRO to EINTRO3 record "EINTRO", so a game left on the letter starts the
    // story again from its first page.
    estado().fijar("escena", "EINTRO");
    auto imagen = fondo(s, "Graficos/EINTRO02.jpg");
    s.text(textoDe(traducciones::texto("t000c"), fcarta, 36, kTinta, 420), 240, 190);
    s.text(textoDe(traducciones::texto("continua"), fuente, 22, kTinta), 240, 295);
    // A raw pointer, because a shared one held in the picture's own handler would keep the picture
    // alive.
    imagen->onTouch(eng::onEnded([&s, i = imagen.get()] {
        sonarPagina(s);
        eng::TweenOptions t;
        t.time = 200;
        s.to(i->shared_from_this(), {{eng::Prop::xScale, 0.7f}, {eng::Prop::yScale, 0.7f}}, t);
        eng::scenes().gotoScene("EINTRO3");
    }));
}
