#pragma once
// The cells of the six area maps: which scene each cell of the 6 x 7 grid belongs to, the flag
// that reveals it, and where on the 840 x 690 map sheet it lies.

#include <span>
#include <string>
#include <string_view>

namespace selva::diario {

struct Celda {
    int numero;                      // 1 to 42, row by row from the top left
    std::string_view escena;         // the scene the position marker compares with `escena`
    std::string_view visitado = {};  // its visited flag, when it is not the scene's identifier + "V"
};

inline constexpr int kAreas = 6;
inline constexpr int kColumnas = 6;
inline constexpr int kFilas = 7;

// The cells of area 1 to 6, in increasing cell number; an area outside 1..6 has none.
std::span<const Celda> celdasDelArea(int area);

std::string banderaVisitado(const Celda& celda);

// "Graficos/m" + the area digit + the cell number in two digits + ".jpg".
std::string imagenCelda(int area, int numero);

struct Caja {
    double x, y;  // centre, in points of the map sheet
    double ancho, alto;
};
Caja cajaCelda(int numero);

// The identifier of an area's map screen: EMAPA01 to EMAPA06.
std::string pantallaMapa(int area);

}  // namespace selva::diario
