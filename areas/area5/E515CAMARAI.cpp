// The left book chamber, the right one's mirror image: its book is held shut by a strip combination; once that is
// set, the open book leads to its page.

#include "areas/kit/espejo.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E515CAMARAI) {
    return {
        .sinFondo = true,
        .bloques = {
            fondoReflejado("Graficos/E513CAMARA.jpg"),
            Imagen{.nombre = "cerrado", .archivo = "Graficos/e513cerrado.png", .w = 96, .h = 78, .x = 232.62, .y = 142,
                   .escalaX = -1, .mostrar = es("liabierto", 0)},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e513abierto.png", .w = 120, .h = 75, .x = 230.25,
                   .y = 147.25, .escalaX = -1, .mostrar = es("liabierto", 1)},
            Zona{.nombre = "libro", .zona = esquina(160, 75, 140, 140), .vivo = es("liabierto", 0),
                 .alTocar = {Ir{"E518COMBINACION"}}},
            Zona{.nombre = "pagina", .zona = esquina(160, 75, 140, 140), .vivo = es("liabierto", 1),
                 .alTocar = {Ir{"E518LIBROIA"}}},
            Atras{.destino = "E510IZQUIERDA"},
        }};
}
