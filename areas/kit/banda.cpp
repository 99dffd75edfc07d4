/*
 * Wraps a band's name in a condition that asks the scene afresh at each evaluation.
 */
#include "areas/kit/banda.h"

#include <utility>

#include "areas/kit/escena.h"

namespace selva::kit {

Cond bandaMostrada(std::string banda) {
    return Cond{[banda = std::move(banda)](const Escena& e) { return e.bandaVisible(banda); }};
}

}  // namespace selva::kit
