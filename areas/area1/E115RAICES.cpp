// The giant roots: a crossroads from the hub to the river bank, the stone face caught in the roots (while its head
// is still there) and the outside of the temples. Water splashes down at the upper left.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E115RAICES) {
    return {
        .bloques = {
            // The face with its head, seen from afar.
            Imagen{.nombre = "cara", .archivo = "Graficos/e115ccara.jpg", .w = 37, .h = 59, .x = 257.75, .y = 163.87,
                   .mostrar = no(es("carat", 1))},
            Agua{{.x = 60, .y = 110, .escala = 0.2f, .gotas = 5, .espuma = 0}},
            Zona{.nombre = "balsa", .zona = esquina(0, 0, 153, 200), .alTocar = {Ir{"E118BALSA"}}},
            Zona{.nombre = "caraZona", .zona = esquina(153, 77, 175, 166),
                 .alTocar = {Si{es("carat", 0), {Ir{"E116CARA"}}}}},
            Zona{.nombre = "templos", .zona = esquina(328, 0, 153, 179), .alTocar = {Ir{"E119ETEMPLOS"}}},
            Atras{.destino = "E110HUB"},
        }};
}
