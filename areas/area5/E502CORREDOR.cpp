// The corridor with the gate: while the gate is shut its hotspot leads to the ring lock, once it is open through it
// to the courtyard.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E502CORREDOR) {
    return {.bloques = {
                Imagen{.nombre = "porton", .archivo = "Graficos/e502porton.png", .w = 180, .h = 260, .x = 242.62,
                       .y = 186, .mostrar = no(es("pgabierta", 1))},
                Zona{.nombre = "cerrojo", .zona = esquina(164, 66, 160, 234), .vivo = es("pgabierta", 0),
                     .alTocar = {Ir{"E503CERROJO"}}},
                Zona{.nombre = "patio", .zona = esquina(164, 66, 160, 234), .vivo = es("pgabierta", 1),
                     .alTocar = {Ir{"E504PATIOA"}}},
                Atras{.destino = "E501ENTRADA"},
            }};
}
