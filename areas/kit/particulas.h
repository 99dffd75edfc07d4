#pragma once
// The scenes' particle effects: an emitter made through the screen from a table of the kinds it gives off. Types
// and emitter settings are written as literals (eng::ParticleType{.pictures = ..., .speed = ...}).

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Particles.h"

namespace selva::kit {

// A kind given off for as long as its screen lasts.
inline constexpr double kSinFin = 99999;

// One kind an emitter gives off: the particle type `tipo`, defined under `nombre` (a later definition under the same
// name replaces it for the emitters attached after), `tasa` births a second for `duracion` ms from `retraso` ms after
// the emitter's start.
struct Emision {
    std::string nombre;
    eng::ParticleType tipo;
    float tasa = 0;
    double duracion = kSinFin;
    double retraso = 0;
};

// Creates the emitter `nombre`, owned by `ctx` (it ends with the screen), on top of `grupo`, then defines and
// attaches the table's kinds in order and, when `arrancar`, starts it (a scene that fires it later uses Lanzar).
void emisor(eng::Context& ctx, eng::Group& grupo, const std::string& nombre, const eng::EmitterOptions& o,
            const std::vector<Emision>& tabla, bool arrancar = true);

}  // namespace selva::kit
