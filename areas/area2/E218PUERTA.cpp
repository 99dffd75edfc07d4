// Close-up of the stilt hut's shut door, with its bamboo lock.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E218PUERTA) {
    return {
        .bloques = {
            Zona{.nombre = "cerradura", .zona = esquina(148, 98, 160, 115), .alTocar = {Ir{"E218BAMBOO"}}},
            Atras{.destino = "E217CHOSAD"},
        }};
}
