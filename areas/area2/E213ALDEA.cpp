// The village square: the left hut, the carved stone and the hut on stilts. The open barrel shows through the left
// hut's doorway once it has been opened.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E213ALDEA) {
    return {
        .bloques = {
            Imagen{.nombre = "abierto", .archivo = "Graficos/e213abierto.png", .w = 29, .h = 57, .x = 70.12,
                   .y = 158.37, .mostrar = es("barrila", 1)},
            // The square has no effects: these ways have none to clear.
            Zona{.nombre = "chosa", .zona = esquina(2, 22, 159, 179),
                 .alTocar = {Ir{.destino = "E215CHOSAI", .limpiar = false}}},
            Zona{.nombre = "piedra", .zona = esquina(161, 148, 110, 148),
                 .alTocar = {Ir{.destino = "E214PIEDRA", .limpiar = false}}},
            Zona{.nombre = "palafito", .zona = esquina(271, 47, 209, 209),
                 .alTocar = {Ir{.destino = "E217CHOSAD", .limpiar = false}}},
            Atras{.destino = "E212PUENTE"},
        }};
}
