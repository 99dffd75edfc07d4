// The front of the left temple, with the way into the chest chamber.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E521TEMPLOI) {
    return {
        .fondo = "Graficos/E521TEMPLOI.jpg",
        .bloques = {
            Zona{.nombre = "camara", .zona = esquina(127, 40, 227, 274), .alTocar = {Ir{"E522CAMARAI"}}},
            Atras{.destino = "E519IZQUIERDA"},
        }};
}
