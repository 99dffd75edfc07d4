// The language choice: English or Spanish; the main menu that follows is built in the language chosen.

#include "engine/SceneManager.h"
#include "frontend/comun.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::frente;

namespace {

void elegir(const char* idioma) {
    estado().fijar("idioma", idioma);
    eng::scenes().gotoScene("E000MENU");
}

}  // namespace

ENG_SCREEN(E000IDIOMAS) {
    fondo(s, "Graficos/E00FONDO.jpg")->onTouch(eng::onEnded(volverAlMenu));
    // The two names are the same in both languages.
    botonTexto(s, s.group(), "English", 24, 151.25f, 26.25f, [] { elegir("en"); });
    botonTexto(s, s.group(), "Castellano", 24, 151.25f, 84.5f, [] { elegir("es"); });
}
