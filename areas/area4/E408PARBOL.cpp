// The door in the great tree: shut, it leads to its code panel; open, to the steps inside the tree.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E408PARBOL) {
    return {
        .bloques = {
            Imagen{.nombre = "abierta", .archivo = "Graficos/e408abierto.png", .w = 93, .h = 178, .x = 205.75,
                   .y = 214, .mostrar = es("pmabierta", 1)},
            Zona{.nombre = "puerta", .zona = esquina(139, 116, 138, 199),
                 .alTocar = {Si{es("pmabierta", 1), {Ir{"E410GRADAS"}}, {Si{es("pmabierta", 0), {Ir{"E409CODIGO"}}}}}}},
            Atras{.destino = "E407HUBT"},
        }};
}
