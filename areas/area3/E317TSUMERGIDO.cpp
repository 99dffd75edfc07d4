// The front of the sunken temple at the bottom of the whirlpool: bubbles rise from the rocks and a zip-line hook lies
// on the floor. The door leads to its tile puzzle, and inside once that is solved.

#include "areas/kit/burbujas.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E317TSUMERGIDO) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            burbujas({.x = 142, .y = 262, .rumbo = 0, .escala = 0.3f, .tasa = 1}),
            Imagen{.nombre = "abierto", .archivo = "Graficos/e317abierto.png", .w = 31, .h = 96, .x = 365.62, .y = 184.5,
                   .mostrar = es("paguar", 1)},
            Recoger{.imagen = {.nombre = "gancho", .archivo = "Graficos/e405gancho.png", .w = 58, .h = 94, .x = 225,
                               .y = 288, .rotacion = -32},
                    .bandera = "ganchot", .item = item::tirolesa, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "puerta", .zona = esquina(280, 95, 180, 190),
                 .alTocar = {Si{es("paguar", 1), {Ir{"E319ITEMPLO"}}, {Ir{"E318PUZZLE"}}}}},
            Atras{.destino = "E316REMOLINO"},
        }};
}
