#pragma once
// Smoke puff: a few screen-blended clouds that rise from one point and fade (the cooled lava of the niche, a burnt
// tree, a quenched fire). Each screen places it and sets its timing; it is prepared with the screen and fired later.

#include <string>

#include "engine/Context.h"

namespace selva::kit {

struct Humo {
    std::string nombre = "EHUMO";  // the emitter's name, one per puff on a screen
    float x = 0, y = 0;
    float escala = 0.35f;  // emitter scale: size and motion of every cloud
    float tasa = 4;        // clouds a second
    double duracion = 1000, retraso = 0;
};

// Creates the emitter, owned by `ctx` (it ends with the screen), in `grupo` (its place in the stacking order) with
// the kind attached, without starting it: a scene fires it with the step Lanzar{nombre}.
void prepararHumo(eng::Context& ctx, eng::Group& grupo, const Humo& h);

}  // namespace selva::kit
