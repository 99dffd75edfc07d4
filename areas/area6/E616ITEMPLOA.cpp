// The water shrine: its plate must show blue, and blue alone, for the blue statuette.

#include "areas/kit/santuario.h"

using namespace selva::kit;

ESCENA(E616ITEMPLOA) {
    return santuario({.signo = "Graficos/e616agua.png", .anchoSigno = 189, .comentario = "t616d",
                      .estatua = "Graficos/e616estatuaa.png", .item = item::estatuillaAzul, .bandera = "totemac",
                      .azul = true});
}
