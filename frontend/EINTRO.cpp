// The first page of the opening story: two texts over the map, then the letter.

#include "engine/SceneManager.h"
#include "frontend/pagina_texto.h"
#include "shell/EstadoJuego.h"
#include "shell/hud.h"

using namespace selva;
using namespace selva::frente;

ENG_SCREEN(EINTRO) {
    estado().fijar("escena", "EINTRO");
    ocultarhud();
    paginaTexto(s, {"t000a", "t000b", 74, 70, 160, 350, true}, pasarALaCarta(s));
}
