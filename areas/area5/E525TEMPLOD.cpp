// The front of the right temple: yellow flowers by the steps, and the way into the arrow-trap chamber.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E525TEMPLOD) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "flores", .archivo = "Graficos/e525flores.png", .w = 76, .h = 57, .x = 136.62,
                               .y = 210.12},
                    .bandera = "florest", .item = item::flores, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "camara", .zona = esquina(210, 0, 140, 250), .alTocar = {Ir{"E526CAMARAD"}}},
            Atras{.destino = "E523DERECHA"},
        }};
}
