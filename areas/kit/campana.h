#pragma once
// A bell close-up (the two bells of the bell temple): a touch on the bell rings it and marks it ringing, a state
// value set to 1 that goes back to 0 by itself 3500 ms after that ring. The return to 0 belongs to the game, not to
// the screen: it happens wherever the player is by then, and no later ring cancels it. Each ring restarts the
// swing picture's flash (in over 200 ms, out over 2800 ms) and the clapper's swing (to its side over 100 ms, back
// to x 246 over 300 ms after 300 ms) and plays the bell. The back button, its top edge centred at (240, 230), plays
// no button sound and slides back to the temple.

#include <string>

#include "areas/kit/escena.h"

namespace selva::kit {

struct Campana {
    std::string valor{};      // the unsaved value that says the bell rings
    float badajoX = 246;      // the clapper's x on entry
    float badajoGolpe = 246;  // the x it swings to
    std::string padre{};
    eng::Effect efectoVuelta{};  // the slide back to the temple
};

inline constexpr double kCampanaSuena = 3500;

Definicion campana(Campana c);

}  // namespace selva::kit
