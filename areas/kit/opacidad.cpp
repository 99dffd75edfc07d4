/*
 * Tests an object's current opacity for exactly 1 or exactly 0. At 0.5, or with no such object,
 * both conditions are false, so neither is the other's negation.
 */
#include "areas/kit/opacidad.h"

#include <utility>

#include "areas/kit/escena.h"

namespace selva::kit {

Cond entero(std::string nombre) {
    return Cond{[nombre = std::move(nombre)](const Escena& e) {
        auto o = e.objeto(nombre);
        return o && o->alpha == 1;
    }};
}

Cond transparente(std::string nombre) {
    return Cond{[nombre = std::move(nombre)](const Escena& e) {
        auto o = e.objeto(nombre);
        return o && o->alpha == 0;
    }};
}

}  // namespace selva::kit
