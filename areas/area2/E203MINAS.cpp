// The mine entrance: dust sinking from the roof, the metal bar leaning by the left tunnel, a paper with a note, and
// the two tunnels.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E203MINAS) {
    return {
        .sonidos = {kSonidoItem, kSonidoPapel},
        .bloques = {
            // Beneath the bar, which keeps its touches from it.
            Zona{.nombre = "izquierda", .zona = esquina(78, 40, 150, 185), .alTocar = {Ir{"E204MINAI"}}},
            Recoger{.imagen = {.nombre = "barra", .archivo = "Graficos/e203barra.png", .w = 45, .h = 103, .x = 84.87,
                               .y = 180.37},
                    .bandera = "barrat", .item = item::barra, .mensaje = "A", .reclama = true},
            Polvo{},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Zona{.nombre = "derecha", .zona = esquina(275, 0, 206, 265), .alTocar = {Ir{"E205MINAD"}}},
            Nota{.nombre = "papel", .zona = centro(221, 290, 90, 50), .pop = "POP03"},
            Atras{.destino = "E202PUERTA"},
        }};
}
