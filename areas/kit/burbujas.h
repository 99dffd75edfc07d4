#pragma once
// Bubbles: screen-blended bubbles born on a ring about the emitter that rise, slow down and fade (the sunken temple's
// front and its altar). Each screen places the emitter and sets its rate, duration, delay and looping; a screen that
// releases them later prepares the emitter without starting it and fires it with the step Lanzar{nombre}.

#include <string>

#include "areas/kit/bloques.h"
#include "engine/Context.h"

namespace selva::kit {

struct Burbujas {
    std::string nombre = "EBURBUJAS";  // the emitter's name
    float x = 0, y = 0;
    float rumbo = 0;   // heading, degrees clockwise from straight up
    float escala = 1;  // emitter scale: size, speed and weight of every bubble, and the ring's radius
    float tasa = 1;    // bubbles a second
    double duracion = 99999, retraso = 0;
    bool bucle = true;
    bool iniciar = true;  // false: prepared only, fired by Lanzar
};

// Creates the emitter, owned by `ctx` (it ends with the screen), in `grupo` (its place in the stacking order).
void burbujas(eng::Context& ctx, eng::Group& grupo, const Burbujas& b);

// The same as a scene block, put into the scene's group where it is declared.
Bloque burbujas(Burbujas b);

}  // namespace selva::kit
