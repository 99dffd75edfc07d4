#pragma once
// The eight guide pages and the clue drawings each one holds.

#include <span>
#include <string>
#include <string_view>

namespace selva::diario {

struct Dibujo {
    std::string_view bandera;  // the clue flag that shows it (pista01 to pista15)
    std::string_view imagen;
    double ancho, alto;
    double x, y;  // centre
};

inline constexpr int kPaginasGuia = 8;

// The drawings of page 1 to 8, in stacking order; a page outside 1..8 has none.
std::span<const Dibujo> dibujosDePagina(int pagina);

// EGUIA01 to EGUIA08.
std::string pantallaGuia(int pagina);

}  // namespace selva::diario
