// The landing of the sphinx precinct, where the boat from the hut by the water comes ashore. The raft rocks at the
// shore; ahead lies the corridor with the gate (seen open from here once its lock is solved), to the sides the left
// and the right paths.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E501ENTRADA) {
    return {.bloques = {
                Imagen{.nombre = "abierto", .archivo = "Graficos/e501abierto.jpg", .w = 56, .h = 80, .x = 246.5,
                       .y = 121.87, .mostrar = es("pgabierta", 1)},
                Imagen{.nombre = "balsa", .archivo = "Graficos/e301balsa.png", .w = 214, .h = 125, .x = 275, .y = 280,
                       .rotacion = -1},
                Mecer{.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000},
                Zona{.nombre = "izquierda", .zona = esquina(11, 0, 145, 200), .alTocar = {Ir{"E519IZQUIERDA"}}},
                Zona{.nombre = "corredor", .zona = esquina(155, 0, 188, 241), .alTocar = {Ir{"E502CORREDOR"}}},
                Zona{.nombre = "derecha", .zona = esquina(343, 0, 134, 200), .alTocar = {Ir{"E523DERECHA"}}},
                Atras{.destino = "E302CHOSA"},
            }};
}
