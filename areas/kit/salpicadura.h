#pragma once
// Water splash: drops thrown up and falling back, and foam spreading at the foot, on one looping emitter (the roots,
// the river bank, the waterfalls, pools and springs of the later areas). Each screen places the emitter, picks the
// kinds it attaches and their rates; three screens use the narrow form, several the drops alone.

#include <string>

#include "engine/Context.h"

namespace selva::kit {

struct Salpicadura {
    std::string nombre = "ESALPICADURA";  // the emitter's name, one per splash on a screen
    float x = 0, y = 0;
    float rumbo = 0;   // heading, degrees clockwise from straight up
    float escala = 1;  // emitter scale: size and motion of every particle and the emission line
    float gotas = 5;   // drops a second (0: not attached)
    float espuma = 3;  // foam patches a second (0: not attached)
    double duracion = 99999, retraso = 1;
    // Narrow form: drops 32 x 32, foam 64 x 64, emitted along a line of radius 25 instead of 30.
    bool estrecha = false;
    // Where a screen fades its splash earlier: the age in ms from which drops and foam fade out (< 0: the preset's).
    double desvanecerGotas = -1, desvanecerEspuma = -1;
};

// Creates the emitter, owned by `ctx` (it ends with the screen), in `grupo` (its place in the stacking order), attaches
// its kinds and starts it.
void salpicadura(eng::Context& ctx, eng::Group& grupo, const Salpicadura& s);

}  // namespace selva::kit
