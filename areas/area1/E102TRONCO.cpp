// Close-up of the tree trunk by the clearing: the knife stuck in it and the bundle of maps, each followed by a
// tutorial bubble that points at the inventory bar or the notebook.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E102TRONCO) {
    return {
        .sonidos = {kSonidoItem},
        .bloques = {
            Recoger{.imagen = {.nombre = "cuchillo", .archivo = "Graficos/e102cuchillo.png", .w = 107, .h = 228,
                               .x = 133.25, .y = 150.37},
                    .bandera = "cuchillot", .item = item::cuchillo, .mensaje = "A", .fundido = 100,
                    .ademas = {Fundir{"globo4", 1, 300, 1200}, Fundir{"globo4", 0, 1000, 5300}}},
            // No item of its own: the maps are the notebook's, whose first page the bar then shows.
            Recoger{.imagen = {.nombre = "mapas", .archivo = "Graficos/e102mapas.png", .w = 106, .h = 88, .x = 310.12,
                               .y = 60},
                    .bandera = "mapast", .mensaje = "B",
                    .ademas = {Fundir{"globo5", 1, 300, 3000}, Fundir{"globo5", 0, 1000, 6300}}},
            Globo{.nombre = "globo4", .x = 138, .y = 210, .escalaX = -1.2f, .escalaY = 1.2f, .clave = "guia03",
                  .tx = 143, .ty = 215},
            Globo{.nombre = "globo5", .x = 70, .y = 115, .escalaX = 1.25f, .escalaY = 1.25f, .clave = "guia02",
                  .tx = 75, .ty = 120},
            Banda{.nombre = "A", .clave = "t102a", .color = kBlanco, .espera = 3000},
            Banda{.nombre = "B", .clave = "t102b", .color = kBlanco, .espera = 3000},
            // It lies over the knife's handle: a touch on the button takes nothing.
            Atras{.destino = "E101LLEGADA", .reclama = true},
        }};
}
