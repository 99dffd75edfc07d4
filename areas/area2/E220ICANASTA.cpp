// Close-up of the basket in the stilt hut, with a jar of a strong-smelling green substance.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E220ICANASTA) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "jarra", .archivo = "Graficos/e220jarra.png", .w = 199, .h = 208, .x = 278.75,
                               .y = 156.12},
                    .bandera = "jarrat", .item = item::sustanciaVerde, .mensaje = "A", .reclama = true},
            Banda{.nombre = "A", .clave = "t220a"},
            Atras{.destino = "E219ICHOSAD"},
        }};
}
