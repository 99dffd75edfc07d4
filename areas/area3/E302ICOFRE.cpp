// The hut's chest, opened: the silver key for the mine door and the lighter, each taken with the found-object message
// on the chest's one band.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E302ICOFRE) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "llave", .archivo = "Graficos/e304llave.png", .w = 119, .h = 117, .x = 150,
                               .y = 104.12, .escalaX = 0.8f, .escalaY = 0.8f},
                    .bandera = "llavept", .item = item::llavePlata, .mensaje = "A", .fundido = 100},
            Recoger{.imagen = {.nombre = "encendedor", .archivo = "Graficos/e302encendedor.png", .w = 99, .h = 104,
                               .x = 299, .y = 164.37, .rotacion = -60, .escalaX = 1.1f, .escalaY = 1.1f},
                    .bandera = "encendedort", .item = item::encendedor, .mensaje = "A", .fundido = 100},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E303ICHOSA"},
        }};
}
