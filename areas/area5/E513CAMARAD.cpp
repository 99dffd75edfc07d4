// The right book chamber: a book on a lectern, locked until the small key opens it; the open book leads to its
// pages.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E513CAMARAD) {
    return {
        .fondo = "Graficos/E513CAMARA.jpg",
        .bloques = {
            Imagen{.nombre = "cerrado", .archivo = "Graficos/e513cerrado.png", .w = 96, .h = 78, .x = 252.62, .y = 142,
                   .mostrar = es("ldabierto", 0)},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e513abierto.png", .w = 120, .h = 75, .x = 250.25,
                   .y = 147.25, .mostrar = es("ldabierto", 1)},
            Zona{.nombre = "libro", .zona = esquina(175, 75, 140, 140), .vivo = es("ldabierto", 0),
                 .alTocar = {Ir{"E514LIBROD"}}},
            Zona{.nombre = "paginas", .zona = esquina(175, 75, 140, 140), .vivo = es("ldabierto", 1),
                 .alTocar = {Ir{"E517LIBRODA"}}},
            Atras{.destino = "E507DERECHA"},
        }};
}
