// Inside the left temple: the archaeology kit, a paper with a note, the way down to the catacomb, and a sign on the
// wall that only the red lenses show, for as long as the visit lasts.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E606ITEMPLO) {
    return {
        .sonidos = {kSonidoItem, kSonidoPapel},
        .bloques = {
            Imagen{.nombre = "clave", .archivo = "Graficos/e606clave.png", .w = 93, .h = 106, .x = 81.62f,
                   .y = 134.87f, .mostrar = nunca()},
            // The room takes the touches nothing above it claims; the lenses stay in the inventory.
            Objetivo{.nombre = "lentes", .sobre = "fondo", .item = item::lentesRojas,
                     .exito = {Sonido{kSonidoItem}, Fundir{"clave", 1, 1000}}, .uso = Uso::guarda},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco},
            Recoger{.imagen = {.nombre = "kit", .archivo = "Graficos/e606kit.png", .w = 75, .h = 55, .x = 194.62f,
                               .y = 210},
                    .bandera = "kitt", .item = item::kitArqueologico, .mensaje = "A", .reclama = true},
            Nota{.nombre = "papel", .zona = centro(317, 229, 90, 50), .pop = "POP09"},
            Zona{.nombre = "aCatacumba", .zona = esquina(365, 102, 111, 174), .alTocar = {Ir{"E607CATACUMBA"}}},
            Atras{.destino = "E605TEMPLOI"},
        }};
}
