#pragma once
// A pipe grid: square pipe tiles in rows of five, each turned a quarter turn a tap, until every tile that the grid
// tests stands at the angle it needs. The solve sets the grid's flag and, half a second later, takes the exit steps
// to the screen that shows what the pipes did (a cut-away). Nothing of the grid is saved: every entry starts from its
// layout.

#include <array>
#include <string>
#include <vector>

#include "areas/kit/bloques.h"

namespace selva::kit {

enum class Tubo { ninguno, te, recto, codo, cruz };

// One cell: its tile, its angle on entry and the angle it needs. A straight tile also passes half a turn from it;
// a cross is never tested.
struct Celda {
    Tubo tubo = Tubo::ninguno;
    int inicio = 0;
    int necesita = 0;
};

struct Rejilla {
    std::array<std::array<Celda, 5>, 4> filas{};
    std::vector<eng::Point> marcas{};  // the blue markers beside the grid, by centre
    std::string bandera{};             // set to 1 by the solve
    std::string destino{};             // reached 500 ms after the solve
};

// The tiles ("tubo<row><column>", 70 x 70 at x 103 + 69 per column, y 24 + 69 per row) and then the markers
// ("marca1", ...), as blocks at this point of the scene's stacking order. A tap plays the metal sound, turns the
// tile, writes its angle to the console and tests the grid; the tiles do not claim their touches. Entered with the
// flag 1, the grid stands solved and takes no touch.
std::vector<Bloque> tuberias(const Rejilla& r);

}  // namespace selva::kit
