#pragma once
// The fire temple's four torches, two on the bridge and two before the temple. Each unlit torch takes the lighter;
// the order of lighting is kept in the saved text `secuencia`, and the fourth lighting tests it: only A, B, C, D
// ("1234") tames the fire inside the temple, any other order puts the torches out and starts the count afresh.
//
//   .bloques = {..., antorchas({antorchaB, antorchaC}, "A"), ...}

#include <string>
#include <vector>

#include "areas/kit/bloques.h"
#include "areas/kit/llama.h"

namespace selva::kit {

struct Antorcha {
    std::string nombre{};   // the hotspot's name; its flame is "<nombre>.llama"
    std::string digito{};   // appended to `secuencia` when it is lit
    std::string bandera{};  // 1 while it burns
    Caja zona{};
    Llama llama{};
    bool cierraBarra = true;  // lit, it closes the inventory bar (unless the order it ends is the right one)
};

// The torches of one screen, in stacking order: each one's flame (burning from the start when its flag is 1) and
// its hotspot, live only when its flag was 0 as the screen was built. `banda`: the screen's refusal for a torch
// touched without the lighter, hidden by a lighting.
Bloque antorchas(std::vector<Antorcha> deLaPantalla, std::string banda);

}  // namespace selva::kit
