#pragma once
// Rocking that carries others along: a raft or a hull swings between two angles (as the block Mecer does), and each
// time it sets off, the objects that follow it set off too, with the same pause, each to its own value for that
// swing: a boat tied against the raft, the pictures of a boat's close-up, the whirlpool's water breathing in width.
//
//   balanceo({.objeto = "balsa", .desde = -1, .hasta = 2, .pausaIda = 100, .pausaVuelta = 50, .ms = 2000,
//             .siguen = {{.objeto = "bote", .ida = -1.5f, .vuelta = 1}}})

#include <string>
#include <vector>

#include "areas/kit/bloques.h"
#include "engine/Tween.h"

namespace selva::kit {

struct Acompanante {
    std::string objeto{};
    eng::Prop propiedad = eng::Prop::rotation;
    float ida{}, vuelta{};  // its target while the leader swings to `hasta`, and while it swings back
    double ms = 0;          // its own swing time (0: the leader's)
};

struct Balanceo {
    std::string objeto{};
    float desde{}, hasta{};
    double pausaIda{}, pausaVuelta{}, ms{};
    std::vector<Acompanante> siguen{};
};

// The leader swings to `hasta` over `ms` after `pausaIda`, back to `desde` after `pausaVuelta`, each swing starting
// once the last has ended, for as long as the scene is shown. Declare it after the objects it names.
Bloque balanceo(Balanceo b);

}  // namespace selva::kit
