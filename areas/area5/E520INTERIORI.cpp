// The left temple's interior: a mallet to take, and a wall panel that leads to the tile board and shows how far it
// has come (the clasp once the board is solved, the open chamber once the clasp is open).

#include "areas/kit/espejo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E520INTERIORI) {
    return {
        .sinFondo = true,
        .sonidos = {kSonidoItem},
        .bloques = {
            fondoReflejado("Graficos/E520ITEMPLO.jpg"),
            Imagen{.nombre = "panel", .archivo = "Graficos/e520puzzle.png", .w = 164, .h = 190, .x = 304, .y = 135.75},
            // Neither takes touches: the panel beneath still leads to the board.
            Imagen{.nombre = "cerrojo", .archivo = "Graficos/e520cerrojo.jpg", .w = 80, .h = 90, .x = 299.5,
                   .y = 135.87, .mostrar = es("astrosr", 1) && es("cerrojora", 0)},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e520abierto.jpg", .w = 85, .h = 174, .x = 299.37,
                   .y = 135.62, .mostrar = es("cerrojora", 1)},
            Zona{.nombre = "tablero", .sobre = "panel", .alTocar = {Ir{"E524PUZZLE"}}},
            Recoger{.imagen = {.nombre = "mazo", .archivo = "Graficos/e205mazo.png", .w = 64, .h = 136, .x = 162.62,
                               .y = 216.75},
                    .bandera = "mazot", .item = item::maza, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E519IZQUIERDA"},
        }};
}
