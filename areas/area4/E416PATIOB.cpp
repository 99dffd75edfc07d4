// Courtyard B: the flower door, which leads to its lock while shut and to the bell temple once open, and a paper on
// the ground with a note.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E416PATIOB) {
    return {
        .sonidos = {kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "abierta", .archivo = "Graficos/e416pabierta.png", .w = 60, .h = 122, .x = 97.87,
                   .y = 176.37, .mostrar = es("ppabierta", 1)},
            Zona{.nombre = "puerta", .zona = esquina(30, 73, 173, 214),
                 .alTocar = {Si{es("ppabierta", 1), {Ir{"E418ITEMPLO"}}, {Si{es("ppabierta", 0), {Ir{"E417PPUERTA"}}}}}}},
            Nota{.nombre = "papel", .zona = centro(355, 290, 90, 50), .pop = "POP05"},
            // Wholly inside the door's area: a touch on it goes back alone.
            Atras{.destino = "E413HUB2"},
        }};
}
