// The open chest: the small key (for area 5) and the gears (for the cave's gear puzzle), each taken with the
// found-object message on the chest's one band.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E111ICOFRE) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            // The item's own picture, larger and upside down in the chest.
            Recoger{.imagen = {.nombre = "llave", .archivo = "Graficos/llaved.png", .w = 50, .h = 50, .x = 341,
                               .y = 214, .escalaX = 1.2f, .escalaY = -1.2f},
                    .bandera = "llavedt", .item = item::llavePequena, .mensaje = "A"},
            Recoger{.imagen = {.nombre = "engranajes", .archivo = "Graficos/e111gears.png", .w = 166, .h = 154,
                               .x = 201, .y = 155},
                    .bandera = "gearst", .item = item::engranajes, .mensaje = "A", .fundido = 100},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E111GRUTA", .reclama = true},
        }};
}
