// The second hub: the stone chamber on the left, courtyard B ahead and courtyard A on the right.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E413HUB2) {
    return {
        .bloques = {
            Zona{.nombre = "camara", .zona = esquina(78, 24, 103, 296), .alTocar = {Ir{"E422CAMARA"}}},
            Zona{.nombre = "patioB", .zona = esquina(180, 0, 153, 226), .alTocar = {Ir{"E416PATIOB"}}},
            Zona{.nombre = "patioA", .zona = esquina(333, 40, 120, 216), .alTocar = {Ir{"E414PATIOA"}}},
            // Over the edge of the way to the chamber: a touch on it goes back alone.
            Atras{.destino = "E412PCENTRO"},
        }};
}
