#pragma once
// A shrine of the great hall: a pedestal with a stone button, a small plate below it and the element's sign above.
// The plate takes the three paints (blue, yellow and red, never used up); the pedestal takes the shrine's
// statuette only if the plate has shown the element's colour, exactly, at some touch on the pedestal in this visit.
// Otherwise the statuette sinks, rises back and vanishes. Paints and that test last for one visit; only the
// statuette's flag is saved.
//
//   ESCENA(E616ITEMPLOA) { return santuario({.signo = "Graficos/e616agua.png", .anchoSigno = 189, ...}); }

#include <string>

#include "areas/kit/escena.h"

namespace selva::kit {

struct Santuario {
    std::string signo{};  // the element's sign, `anchoSigno` x 32
    float anchoSigno{};
    std::string comentario{};  // the sign's remark (green)
    std::string estatua{};     // the statuette's picture, 34 x 95
    int item{};                // the statuette the pedestal accepts
    std::string bandera{};     // 1 once it stands on the pedestal
    // The colour the plate must show: which of the three paints, and no other.
    bool azul = false, amarillo = false, rojo = false;
};

Definicion santuario(const Santuario& s);

}  // namespace selva::kit
