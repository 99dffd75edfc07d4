// The left path beyond the broken rocks of the tree hub, leading on to courtyard C.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E423PIZQUIERDA) {
    return {
        .visitado = "E4232PIZQUIERDAV",
        .fondo = "Graficos/E423IZQUIERDA.jpg",
        .bloques = {
            Zona{.nombre = "patio", .zona = esquina(198, 91, 107, 211), .alTocar = {Ir{"E424PATIOC"}}},
            Atras{.destino = "E407HUBT"},
        }};
}
