// The left pump room's pipe grid. Turned right, the pipes drain the pool that floods the right path: the game
// jumps there to watch it drain, then comes to the left pump room, where the rising water floats up a wooden key.

#include "areas/kit/kit.h"
#include "areas/kit/tuberias.h"

using namespace selva::kit;

namespace {

constexpr Celda te(int inicio, int necesita) { return {Tubo::te, inicio, necesita}; }
constexpr Celda codo(int inicio, int necesita) { return {Tubo::codo, inicio, necesita}; }
constexpr Celda recto(int inicio) { return {Tubo::recto, inicio, 0}; }
constexpr Celda nada() { return {}; }

// 33 taps from the start: 7, 11, 11 and 4 by row. Two tiles already stand right (row 1 column 4, row 4 column 2).
const Rejilla kRejilla{
    .filas = {{{te(180, 90), te(270, 90), te(0, 90), te(90, 90), recto(90)},
               {te(90, 0), codo(180, 270), codo(90, 0), te(0, 270), codo(90, 180)},
               {te(0, 270), te(180, 90), recto(90), te(0, 90), codo(0, 270)},
               {nada(), codo(0, 0), te(0, 90), codo(0, 270), nada()}}},
    .marcas = {{15.25f, 24}, {464.5f, 24}, {15.25f, 160.5f}},
    .bandera = "tuberiair",
    .destino = "E523DERECHA",
};

}  // namespace

ESCENA(E512TUBERIAI) {
    Definicion d{.fondo = "Graficos/E509TUBERIA.jpg", .sonidos = {kSonidoItem, "Audio/ColocarMetal.wav"},
                 .bloques = tuberias(kRejilla)};
    d.bloques.push_back(Atras{.destino = "E511BOMBAI"});
    return d;
}
