// The moon door's socket: the silver moon from the sunken temple of area 3 is set here, and the moon temple opens.

#include "areas/kit/kit.h"
#include "areas/kit/zocalo.h"

using namespace selva::kit;

ESCENA(E404PLUNA) {
    return zocalo({.disco = {.archivo = "Graficos/e404luna.png", .w = 84, .h = 84, .x = 229.62, .y = 168.62},
                   .zona = esquina(150, 90, 160, 160),
                   .item = item::luna,
                   .bandera = "lunac",
                   .rechazo = "t404a",
                   .opacidadBanda = 0.7f,
                   .padre = "E402TDERECHA"});
}
