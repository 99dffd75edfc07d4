// The catacomb beneath the left temple: the shears, and the way on to the mortar.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E607CATACUMBA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "aMortero", .zona = esquina(62, 0, 160, 200), .alTocar = {Ir{"E607MORTERO"}}},
            Recoger{.imagen = {.nombre = "cizalla", .archivo = "Graficos/e607cizalla.png", .w = 52, .h = 102,
                               .x = 335.87f, .y = 122.5f},
                    .bandera = "cizallat", .item = item::cizalla, .mensaje = "A", .reclama = true},
            Atras{.destino = "E606ITEMPLO"},
        }};
}
