// The sun door's socket: the golden sun from the lava niche of area 1 is set here, and the sun temple opens.

#include "areas/kit/kit.h"
#include "areas/kit/zocalo.h"

using namespace selva::kit;

ESCENA(E403PSOL) {
    return zocalo({.disco = {.archivo = "Graficos/e403sol.png", .w = 105, .h = 106, .x = 268.37, .y = 193.75},
                   .zona = esquina(186, 121, 160, 160),
                   .item = item::sol,
                   .bandera = "solc",
                   .rechazo = "t403a",
                   .opacidadBanda = 0.7f,
                   .padre = "E402TDERECHA"});
}
