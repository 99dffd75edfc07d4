// The swamp at the far end of the river: a raft rocks by two small falls. By raft to the tiger statue or to the
// whirlpool; on foot to the carved stone.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E313PANTANO) {
    return {
        .sonidos = {"Audio/balsa.wav"},
        .bloques = {
            Imagen{.nombre = "balsa", .archivo = "Graficos/e301balsa.png", .w = 214, .h = 125, .x = 245, .y = 256.12,
                   .rotacion = -1},
            Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
            Agua{{.nombre = "EGOTAS1", .x = 15, .y = 75, .rumbo = 0, .escala = 0.15f, .gotas = 5, .espuma = 0}},
            Agua{{.nombre = "EGOTAS2", .x = 45, .y = 73, .rumbo = -7, .escala = 0.15f, .gotas = 5, .espuma = 0}},
            Zona{.nombre = "tigre", .zona = esquina(0, 0, 160, 165),
                 .alTocar = {Sonido{"Audio/balsa.wav"}, Ir{"E314TIGRE"}}},
            Zona{.nombre = "piedra", .zona = esquina(160, 40, 160, 160), .alTocar = {Ir{"E313PIEDRA"}}},
            Zona{.nombre = "remolino", .zona = esquina(321, 0, 160, 165),
                 .alTocar = {Sonido{"Audio/balsa.wav"}, Ir{"E316REMOLINO"}}},
            Atras{.destino = "E309HUBAGUA"},
        }};
}
