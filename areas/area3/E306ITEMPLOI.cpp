// Inside the left river temple: a wall with a carved code, noted as a clue on the first visit.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E306ITEMPLOI) {
    return {
        .fondo = "Graficos/E306CLAVE.jpg",
        .bloques = {
            AlEntrar{{Pista{"pista09"}}},
            Banda{.nombre = "A", .clave = "t306a"},
            Zona{.nombre = "muro", .zona = esquina(63, 52, 354, 204), .alTocar = {MostrarBanda{"A"}}},
            Atras{.destino = "E305PUERTAI"},
        }};
}
