// The zip line's landing, across the valley from the entrance: the hook arrives on every entry, a paper lies in the
// grass, and the path leads on to the central temple, whose far entrance shows open once the stone head has sunk
// its door.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E611CROCA) {
    return {
        .sonidos = {kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e611abierto.png", .w = 27, .h = 45, .x = 211.37f,
                   .y = 53.37f, .mostrar = es("cabezac", 1)},
            Imagen{.nombre = "gancho", .archivo = "Graficos/e601hook.png", .w = 38, .h = 75, .x = 296.37f,
                   .y = 76.75f, .escalaX = 1.4f, .escalaY = 1.4f},
            AlEntrar{{Mover{.objeto = "gancho", .x = 384.62f, .y = 128.75f, .escala = 1, .ms = 500}}},
            Zona{.nombre = "aTemploC", .zona = centro(230, 160, 171, 290), .alTocar = {Ir{"E612TEMPLOC"}}},
            Nota{.nombre = "papel", .zona = centro(119, 222, 50, 50), .pop = "POP07"},
            Atras{.destino = "E601ENTRADA"},
        }};
}
