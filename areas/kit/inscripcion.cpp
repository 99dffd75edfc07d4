/*
 * Builds a condition on a band's visibility and uses it to guard the steps that note a clue and
 * show that band.
 */
#include "areas/kit/inscripcion.h"

#include <utility>

#include "areas/kit/escena.h"

namespace selva::kit {

Cond sinBanda(std::string banda) {
    return Cond{[banda = std::move(banda)](const Escena& e) { return !e.bandaVisible(banda); }};
}

Pasos leerInscripcion(std::string pista, std::string banda) {
    // Made first, while banda still holds its text: the list below moves it away.
    Cond libre = sinBanda(banda);
    return {Si{std::move(libre), {Pista{std::move(pista)}, MostrarBanda{std::move(banda)}}}};
}

}  // namespace selva::kit
