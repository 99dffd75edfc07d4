#pragma once
// Light motes: specks of light that drift slowly upwards over the whole screen and fade (the arrival clearing, the
// jungle path). One looping emitter at the centre of the content area, its rate set by the scene.

#include "engine/Context.h"

namespace selva::kit {

// Creates the emitter "EMOTAS", owned by `ctx`, in `grupo` (on top of what it holds: its place in the stacking
// order), and starts it with the per-frame update.
void motas(eng::Context& ctx, eng::Group& grupo, float tasa);

}  // namespace selva::kit
