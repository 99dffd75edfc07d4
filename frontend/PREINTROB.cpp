// A variant of the story's first page that leaves the heads-up display as it finds it, with its second text and
// prompt set higher. No screen leads here.

#include "engine/SceneManager.h"
#include "frontend/pagina_texto.h"
#include "shell/EstadoJuego.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(PREINTROB) {
    estado().fijar("escena", "EINTRO");
    paginaTexto(s, {"t000a", "t000b", 74, 64, 150, 350, true}, pasarALaCarta(s));
}
