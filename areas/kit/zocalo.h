#pragma once
// A socket close-up: a disc that one item sets into a socket (the sun and the moon of the twin temples). Until its
// flag is 1 the socket takes that item: the item sound and the placing sound, the disc faded in over 200 ms, the
// socket inert, the flag set and the item used up; anything else, or nothing, gets the refusal band. Once set, the
// disc is drawn on every entry and the socket answers no more. The back button leads to the parent screen.

#include <string>

#include "areas/kit/bloques.h"
#include "areas/kit/escena.h"

namespace selva::kit {

struct Zocalo {
    Imagen disco{};  // drawn at opacity 0 until set
    Caja zona{};     // the socket's hotspot
    int item{};
    std::string bandera{};
    std::string rechazo{};  // the refusal's text key, on a green band
    float opacidadBanda = 0.6f;
    std::string padre{};
};

Definicion zocalo(Zocalo z);

}  // namespace selva::kit
