// The entrance of the temple complex, through the doorway broken open outside the temples of area 1: the way on to
// the tree hub on the left, the twin temples of the sun and the moon on the right.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E401TEMPLOS) {
    return {
        .fondo = "Graficos/E401ENTRADA.jpg",
        .bloques = {
            Zona{.nombre = "hub", .zona = esquina(0, 24, 117, 238), .alTocar = {Ir{"E407HUBT"}}},
            Zona{.nombre = "templos", .zona = esquina(351, 53, 130, 240), .alTocar = {Ir{"E402TDERECHA"}}},
            // Over the way to the hub: a touch on it goes back alone.
            Atras{.destino = "E119ETEMPLOS"},
        }};
}
