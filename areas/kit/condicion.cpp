/*
 * Makes conditions as closures that own their arguments and look at the state, inventory or scene
 * only when called, so one Cond can answer differently at each touch. The combinators nest these
 * closures.
 */
#include "areas/kit/condicion.h"

#include "shell/EstadoJuego.h"
#include "shell/inventario.h"

namespace selva::kit {

// An empty Cond has no function, which its call operator takes as true.
Cond siempre() { return Cond{}; }

Cond nunca() {
    return Cond{[](const Escena&) { return false; }};
}

Cond es(std::string nombre, double v) {
    return Cond{[nombre = std::move(nombre), v](const Escena&) { return estado().es(nombre, v); }};
}

Cond conItem(int n) {
    return Cond{[n](const Escena&) { return ItemSeleccionado() == n; }};
}

Cond no(Cond c) {
    return Cond{[c = std::move(c)](const Escena& e) { return !c(e); }};
}

Cond operator&&(Cond a, Cond b) {
    // b is not evaluated when a is false.
    return Cond{[a = std::move(a), b = std::move(b)](const Escena& e) { return a(e) && b(e); }};
}

Cond operator||(Cond a, Cond b) {
    return Cond{[a = std::move(a), b = std::move(b)](const Escena& e) { return a(e) || b(e); }};
}

}  // namespace selva::kit
