// The left path outside its temple: the way to the temple front and the way into the temple interior.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E519IZQUIERDA) {
    return {
        .fondo = "Graficos/E519TEMPLOI.jpg",
        .bloques = {
            Zona{.nombre = "templo", .zona = esquina(88, 149, 144, 160), .alTocar = {Ir{"E521TEMPLOI"}}},
            Zona{.nombre = "interior", .zona = esquina(232, 74, 187, 240), .alTocar = {Ir{"E520INTERIORI"}}},
            Atras{.destino = "E501ENTRADA"},
        }};
}
