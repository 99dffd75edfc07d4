// The chest in the sunken altar, tinted by the water: the blue statuette and the silver moon.

#include "areas/kit/kit.h"

using namespace selva::kit;

// Declares a still scene with no state of its own: two independent pickups, each with its own flag
// and item, over a darkened backdrop, and a way back to the altar.
ESCENA(E321ICOFRE) {
    // Later blocks are drawn over earlier ones, so the tint stands first: placed after the
    // pickups, it would darken them too. Band A serves the moon alone, as the statuette names no
    // message.
    return {
        .fondo = "Graficos/E302ICOFRE.jpg",
        .sonidos = {kSonidoItem},
        .bloques = {
            Rectangulo{.nombre = "tinte", .caja = centro(240, 160, 568, 384), .color = {10, 27, 38, 255},
                       .alpha = 0.7f},
            Recoger{.imagen = {.nombre = "estatua", .archivo = "Graficos/e321estatua.png", .w = 135, .h = 185,
                               .x = 340.5, .y = 173.12},
                    .bandera = "totemat", .item = item::estatuillaAzul, .reclama = true},
            Recoger{.imagen = {.nombre = "luna", .archivo = "Graficos/e522luna.png", .w = 136, .h = 142, .x = 177,
                               .y = 161.12},
                    .bandera = "lunat", .item = item::luna, .mensaje = "A", .fundido = 100},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Atras{.destino = "E320ALTAR"},
        }};
}
