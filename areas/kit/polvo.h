#pragma once
// Mine dust: specks that drift down from above the top edge, rise a little, stop and sink. One emitter "EPOLVO" with
// one kind "polvo", the same settings on every screen that uses it (the grotto, the mine and its tunnels).

#include "engine/Context.h"

namespace selva::kit {

// Creates the emitter, owned by `ctx` (it ends with the screen), in `grupo` (on top of what it already holds: that is
// its place in the stacking order) and starts it with the per-frame update. It does not loop: after 99999 ms it stops
// emitting for good.
void polvoMina(eng::Context& ctx, eng::Group& grupo);

}  // namespace selva::kit
