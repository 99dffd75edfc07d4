// The air shrine: colourless as the wind, its plate must stay bare for the silver statuette.

#include "areas/kit/santuario.h"

using namespace selva::kit;

ESCENA(E617ITEMPLOB) {
    return santuario({.signo = "Graficos/e616aire.png", .anchoSigno = 110, .comentario = "t617d",
                      .estatua = "Graficos/e616estatuag.png", .item = item::estatuillaPlata, .bandera = "totemgc"});
}
