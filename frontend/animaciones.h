#pragma once
// The motions the front end repeats: a prompt that pulses, a boat that rocks, a button that swells away.
// All run through the screen's context, so they stop when the screen is left.

#include "engine/Context.h"
#include "engine/Display.h"

namespace selva::frente {

// From full opacity: fades to 0 over `bajarMs`, back to 1 over `subirMs`, and again, while the screen lives.
void pulsar(eng::Context& c, const eng::DisplayObjectPtr& o, double bajarMs, double subirMs);

// Rocking between two angles: waits `esperaA` at `a`, turns to `b` over `giroMs`, waits `esperaB` at `b`, turns
// back to `a`, and so on. The first wait starts now, from angle `a`.
struct Vaiven {
    float a, b;
    double esperaA, esperaB;
    double giroMs;
};
void mecer(eng::Context& c, const eng::DisplayObjectPtr& o, Vaiven v);

// A touched menu button: fades to 0 while growing to 1.5 times in 300 ms.
void desvanecerCreciendo(eng::Context& c, const eng::DisplayObjectPtr& o);

}  // namespace selva::frente
