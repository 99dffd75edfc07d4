// The earth shrine: its plate must show green, blue and yellow without red, for the green statuette.

#include "areas/kit/santuario.h"

using namespace selva::kit;

ESCENA(E618ITEMPLOC) {
    return santuario({.signo = "Graficos/e616tierra.png", .anchoSigno = 189, .comentario = "t618d",
                      .estatua = "Graficos/e616estatuav.png", .item = item::estatuillaVerde, .bandera = "totemvc",
                      .azul = true, .amarillo = true});
}
