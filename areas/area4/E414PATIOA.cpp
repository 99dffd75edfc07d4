// Courtyard A: a carved slab whose sliding tiles hold the gold ring, and the passage to the candle room.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E414PATIOA) {
    return {
        .bloques = {
            Imagen{.nombre = "resuelto", .archivo = "Graficos/e414resuelto.jpg", .w = 52, .h = 52, .x = 135.25,
                   .y = 165.12, .mostrar = es("slider", 1)},
            // Once the ring is taken the slab has nothing more to show.
            Zona{.nombre = "losa", .zona = centro(135, 165, 125, 140), .vivo = es("aromt", 0),
                 .alTocar = {Ir{"E414PUZZLE"}}},
            Zona{.nombre = "pasaje", .zona = esquina(277, 80, 140, 202), .alTocar = {Ir{"E415IPATIOA"}}},
            // Over the edge of the slab: a touch on it goes back alone.
            Atras{.destino = "E413HUB2"},
        }};
}
