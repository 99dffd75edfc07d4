// The right pump room's pipe grid. Turned right, the pipes carry the water away from the flooded forecourt of the
// twin temples: the game jumps there to watch it drain, and comes back to the pump room as the water rises in it.

#include "areas/kit/kit.h"
#include "areas/kit/tuberias.h"

using namespace selva::kit;

namespace {

constexpr Celda te(int inicio, int necesita) { return {Tubo::te, inicio, necesita}; }
constexpr Celda codo(int inicio, int necesita) { return {Tubo::codo, inicio, necesita}; }
constexpr Celda recto(int inicio) { return {Tubo::recto, inicio, 0}; }
constexpr Celda cruz() { return {Tubo::cruz, 0, 0}; }
constexpr Celda nada() { return {}; }

// 35 taps from the start: 8, 12, 9 and 6 by row.
const Rejilla kRejilla{
    .filas = {{{te(0, 90), recto(90), te(270, 90), te(180, 90), codo(90, 180)},
               {te(90, 0), codo(270, 180), codo(90, 0), cruz(), te(270, 180)},
               {codo(90, 0), cruz(), te(180, 90), cruz(), te(0, 270)},
               {nada(), codo(90, 0), cruz(), codo(0, 270), nada()}}},
    .marcas = {{15.25f, 24}, {464.5f, 160.5f}},
    .bandera = "tuberiadr",
    .destino = "E304ETEMPLOS",
};

}  // namespace

ESCENA(E509TUBERIAD) {
    Definicion d{.fondo = "Graficos/E509TUBERIA.jpg", .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
                 .bloques = tuberias(kRejilla)};
    d.bloques.push_back(Atras{.destino = "E508BOMBAD"});
    return d;
}
