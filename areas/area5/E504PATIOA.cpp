// The courtyard behind the gate: the hall of the two stone doors ahead, the statue to the right. From here the two
// doors are seen small, each gone once its gem sits in the sphinx's eye, and the statue's red gem until it is shot.

#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E504PATIOA) {
    return {.bloques = {
                Imagen{.nombre = "izquierda", .archivo = "Graficos/e504izquierda.png", .w = 29, .h = 96, .x = 190.75,
                       .y = 177.62, .mostrar = no(es("gemaic", 1))},
                Imagen{.nombre = "derecha", .archivo = "Graficos/e504derecha.png", .w = 29, .h = 96, .x = 276.25,
                       .y = 177.62, .mostrar = no(es("gemadc", 1))},
                Imagen{.nombre = "gema", .archivo = "Graficos/e504gempap.png", .w = 11, .h = 9, .x = 334.12,
                       .y = 136.62, .mostrar = no(es("gemadt", 1))},
                Zona{.nombre = "puertas", .zona = esquina(171, 40, 128, 216), .alTocar = {Ir{"E505PUERTAS"}}},
                Zona{.nombre = "estatua", .zona = esquina(300, 40, 100, 216), .alTocar = {Ir{"E504ESTATUA"}}},
                Atras{.destino = "E502CORREDOR"},
            }};
}
