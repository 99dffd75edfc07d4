// The left bell of the bell temple, close up: a touch rings it and keeps it ringing for three and a half seconds.

#include "areas/kit/campana.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E419CAMPANAI) {
    return campana({.valor = "isonando", .badajoX = 246, .badajoGolpe = 262, .padre = "E418ITEMPLO",
                    .efectoVuelta = eng::Effect::moveFromRight});
}
