// Inside the right river temple: the diving helmet lies on the floor.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E308ITEMPLOD) {
    return {
        .fondo = "Graficos/E306ITEMPLO.jpg",
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "casco", .archivo = "Graficos/e305buzo.png", .w = 79, .h = 77, .x = 143.5,
                               .y = 232.62, .rotacion = 98},
                    .bandera = "cascot", .item = item::casco, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E307PUERTAD"},
        }};
}
