// The crossroads below the lookout, reached only by gliding down: the ways to the left and the right bridge, and
// the blue berries lying on the way to the right one.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E603HUB) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "aPuenteI", .zona = esquina(0, 0, 178, 200), .alTocar = {Ir{"E604PUENTEI"}}},
            Zona{.nombre = "aPuenteD", .zona = esquina(355, 0, 121, 256), .alTocar = {Ir{"E608PUENTED"}}},
            Atras{.destino = "E602MIRADOR"},
            // In front of everything, the band included; taking them does not leave the screen.
            Recoger{.imagen = {.nombre = "moras", .archivo = "Graficos/e603moras.png", .w = 44, .h = 46, .x = 454,
                               .y = 194.75f},
                    .bandera = "morast", .item = item::bayas, .mensaje = "A", .reclama = true},
        }};
}
