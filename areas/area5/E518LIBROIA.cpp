// The open left book: its page holds a clue, noted the first time the page is seen.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E518LIBROIA) {
    return {
        .fondo = "Graficos/E514LIBROL.jpg",
        .bloques = {
            AlEntrar{{Pista{"pista13"}}},
            Atras{.destino = "E515CAMARAI"},
        }};
}
