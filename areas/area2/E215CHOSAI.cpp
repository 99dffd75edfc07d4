// Outside the left hut of the village: a paper with a note on the ground, and the doorway in. The barrel opened
// inside shows through the door.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E215CHOSAI) {
    return {
        .sonidos = {kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e215abierto.png", .w = 51, .h = 101, .x = 256.87,
                   .y = 203.75, .mostrar = es("barrila", 1)},
            Hojas{},
            Nota{.nombre = "papel", .zona = centro(145, 292, 87, 50), .pop = "POP02"},
            Zona{.nombre = "puerta", .zona = esquina(224, 58, 172, 204), .alTocar = {Ir{"E216ICHOSAI"}}},
            Atras{.destino = "E213ALDEA"},
        }};
}
