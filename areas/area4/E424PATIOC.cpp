// Courtyard C: the ruins on the left, the inner chamber on the right.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E424PATIOC) {
    return {
        .bloques = {
            Zona{.nombre = "ruinas", .zona = esquina(59, 12, 131, 188), .alTocar = {Ir{"E425RUINAS"}}},
            Zona{.nombre = "camara", .zona = esquina(362, 12, 115, 188), .alTocar = {Ir{"E426CAMARAI"}}},
            Atras{.destino = "E423PIZQUIERDA"},
        }};
}
