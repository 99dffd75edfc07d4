#pragma once
// A close-up or puzzle whose task is done, entered again by any way (its own exit, the menu's Continue after a
// restart, the journal): it is drawn in its end state and its solved parts take no touch, so that nothing can be
// solved twice.
//
//   resuelta({.bandera = "cofreca", .fin = {{.objeto = "tesela1", .rotacion = 0}}, .piezas = {"tesela1"}})
//
// Declare it after the pieces it names (those a Codigo block makes included).

#include <optional>
#include <string>
#include <vector>

#include "areas/kit/bloques.h"

namespace selva::kit {

// Where a piece stands, and how it shows, in the end state; the fields left out keep what the build gave it.
struct Final {
    std::string objeto{};
    std::optional<float> x{}, y{}, rotacion{}, alpha{};
};

struct Resuelta {
    std::string bandera{};              // the task's done flag
    std::vector<Final> fin{};           // the end state, set at once as the scene is built
    std::vector<std::string> piezas{};  // the solved parts: dead from the start
    Pasos ademas{};                     // anything else the end state needs (a piece brought to the front)
};

// Built with the flag 1: the end state is drawn, the pieces are made dead and `ademas` runs; otherwise nothing.
Bloque resuelta(Resuelta r);

}  // namespace selva::kit
