// The centre path from the tree hub to the second hub of the courtyards.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E412PCENTRO) {
    return {
        .bloques = {
            Zona{.nombre = "hub", .zona = esquina(170, 90, 150, 200), .alTocar = {Ir{"E413HUB2"}}},
            Atras{.destino = "E407HUBT"},
        }};
}
