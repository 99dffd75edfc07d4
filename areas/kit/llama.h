#pragma once
// Torch flame: flames that leap up from a torch's head, redden as they rise and fade, with wisps of smoke above
// them, for as long as the torch burns (the torches before the fire temple). One looping emitter per torch.

#include <string>

#include "engine/Context.h"

namespace selva::kit {

struct Llama {
    std::string nombre{};  // the emitter's name, one per torch on a screen
    float x = 0, y = 0;
    float escala = 1;  // emitter scale: size and motion of every flame and puff
};

// Creates the emitter, owned by `ctx` (it ends with the screen), in `grupo` (its place in the stacking order) with
// the flame and the smoke attached; started at once when `encendida`, else left for prenderLlama.
void llama(eng::Context& ctx, eng::Group& grupo, const Llama& l, bool encendida);
// Lights a prepared torch (and the per-frame update).
void prenderLlama(const std::string& nombre);
// No new flames; those alive burn out as usual.
void apagarLlama(const std::string& nombre);

}  // namespace selva::kit
