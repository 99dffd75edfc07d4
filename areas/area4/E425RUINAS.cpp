// The ruins of courtyard C, where a heavy flat rock lies to be taken.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E425RUINAS) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "piedra", .archivo = "Graficos/e423piedra.png", .w = 155, .h = 100,
                               .x = 175.62, .y = 230.25},
                    .bandera = "piedralt", .item = item::rocaPlana, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t425a", .color = kBlanco},
            Atras{.destino = "E424PATIOC"},
        }};
}
