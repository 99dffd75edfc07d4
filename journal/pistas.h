#pragma once
// The hint lists: ten cards in a vertical scroll view, each a title that a tap slides aside to
// uncover its hint.

#include <functional>
#include <string>

#include "engine/Context.h"

namespace selva::diario {

struct ListaPistas {
    std::function<std::string(int k)> pista;   // hint text of card k (1 to 10)
    std::function<std::string(int k)> titulo;  // its title
    float tituloX;                             // the closed card's title centre
    float anchoTitulo;
    std::string vuelta;  // where the back button leads
};

// Hint list 1 to 5: cards 10 (n - 1) + 1 to 10 n, back to the hint levels.
ListaPistas listaDeNivel(int nivel);

void construirListaPistas(eng::Screen& s, const ListaPistas& lista);

}  // namespace selva::diario
