// Inside the hut: a spear leaning on the wall and a chest shut by a tile lock. Solved, the chest stands open and
// leads to its contents.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E303ICHOSA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            // The bar shows its first page afterwards, wherever the spear landed.
            Recoger{.imagen = {.nombre = "lanza", .archivo = "Graficos/e303lanza.png", .w = 31, .h = 101, .x = 97.75,
                               .y = 66.12},
                    .bandera = "lanzat", .item = item::lanza, .mensaje = "A", .abrirManual = true, .reclama = true},
            Imagen{.nombre = "abierto", .archivo = "Graficos/e303abierto.jpg", .w = 228, .h = 130, .x = 291, .y = 125,
                   .mostrar = es("cofreca", 1)},
            Imagen{.nombre = "cerrojo", .archivo = "Graficos/e304noresuelto.png", .w = 49, .h = 43, .x = 265,
                   .y = 222.5},
            Banda{.nombre = "A", .clave = "t303a", .color = kBlanco},
            Zona{.nombre = "cofre", .zona = esquina(179, 102, 194, 160),
                 .alTocar = {Si{es("cofreca", 1), {Ir{"E302ICOFRE"}}, {Si{es("cofreca", 0), {Ir{"E304CERROJO"}}}}}}},
            Atras{.destino = "E302CHOSA"},
        }};
}
