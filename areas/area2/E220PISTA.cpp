// Close-up of the drawings on the stilt hut's wall, copied into the notebook as clue 6 at the first touch.

#include "areas/kit/kit.h"

using namespace selva::kit;

namespace {

Cond apagada(const char* banda) {
    return Cond{[banda](const Escena& e) { return !e.bandaVisible(banda); }};
}

}  // namespace

ESCENA(E220PISTA) {
    return {
        .bloques = {
            Banda{.nombre = "A", .clave = "t220b"},
            // The picture itself takes the touch, once the band has faded out.
            Zona{.nombre = "dibujo", .sobre = "fondo",
                 .alTocar = {Si{apagada("A"), {Pista{"pista06"}, MostrarBanda{"A"}}}}},
            Atras{.destino = "E219ICHOSAD"},
        }};
}
