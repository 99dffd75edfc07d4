// The fire shrine: its plate must show red, and red alone, for the red statuette.

#include "areas/kit/santuario.h"

using namespace selva::kit;

ESCENA(E619ITEMPLOD) {
    return santuario({.signo = "Graficos/e616fuego.png", .anchoSigno = 150, .comentario = "t619d",
                      .estatua = "Graficos/e616estatuar.png", .item = item::estatuillaRoja, .bandera = "totemrc",
                      .rojo = true});
}
