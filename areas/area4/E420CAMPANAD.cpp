// The right bell of the bell temple, close up: a touch rings it and keeps it ringing for three and a half seconds.

#include "areas/kit/campana.h"
#include "areas/kit/kit.h"

using namespace selva::kit;

ESCENA(E420CAMPANAD) {
    return campana({.valor = "dsonando", .badajoX = 246.25, .badajoGolpe = 230, .padre = "E418ITEMPLO",
                    .efectoVuelta = eng::Effect::moveFromLeft});
}
